/*
 * Brings up a whole scene from fixture content so that a test can drive its interface frame by
 * frame. Construction runs in a fixed order: content root, configuration asset, service
 * registration, scene load and start, and last the interface service, which needs both the filled
 * locator and a component found in the loaded scene.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/ui/EventSystem.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/saving/BaseDataSaver.h"
#include "framework/services/saving/SavingService.h"
#include "framework/services/static_data/GameStaticDataService.h"
#include "framework/services/user_interface/UserInterfaceComponentProvider.h"
#include "framework/services/user_interface/UserInterfaceService.h"
#include "support/EngineTest.h"

namespace Testing {

// The overlay fixture scene (tests/fixtures/popups/Scenes/Main.json: HUD, start and settings popups,
// curtain) built and started, with the user-interface service made over it as at start-up and an event
// system in the frame's input phase.
class OverlayFixture : public EngineTest {
  protected:
    OverlayFixture() : events(*scene) {
        loop->SetInputPhase([this] { events.ProcessInput(); });
        Engine::Resources::SetContentRoot(root());
        staticData = Engine::Resources::Load<Quillon::Services::StaticData::GameStaticDataService>(
            "GameStaticDataService");
        locator.RegisterSingle<Quillon::Services::StaticData::IGameStaticDataService>(staticData);
        locator.RegisterSingle<Quillon::Services::Savings::ISavingService>(&saving);
        Engine::SceneLoader::Load(*scene, root() + "/Scenes/Main.json");
        scene->Start();
        provider = scene->Find("Canvas")
                       ->GetComponent<Quillon::Services::UserInterface::UserInterfaceComponentProvider>();
        // Without the component `ui` stays null, so a test should check it before use.
        if (provider)
            ui = std::make_unique<Quillon::Services::UserInterface::UserInterfaceService>(locator, *provider);
    }
    ~OverlayFixture() override {
        // Members are destroyed only after this body ends, so the service is dropped by hand to be
        // gone before the content it was started with is cleared.
        ui.reset();
        Engine::Resources::Clear();
    }

    static std::string root() { return std::string(WEDDING_TEST_FIXTURES) + "/popups"; }

    Engine::EventSystem events;
    Quillon::Services::StaticData::GameStaticDataService* staticData = nullptr;
    Quillon::Services::Savings::SavingService saving{
        std::make_unique<Quillon::Services::Savings::BaseDataSaver>()};
    // Holds the address of `saving`, so it is declared after it: members are destroyed in reverse
    // order, and the locator goes first.
    Quillon::Services::ServiceLocator locator;
    Quillon::Services::UserInterface::UserInterfaceComponentProvider* provider = nullptr;
    std::unique_ptr<Quillon::Services::UserInterface::UserInterfaceService> ui;
};

}  // namespace Testing
