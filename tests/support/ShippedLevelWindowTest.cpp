/*
 * Plays the opening steps of the shipped game and checks pictures of the result against stored
 * ones. StartFirstLevel follows one path of load, input, window, Play tap and popup close; a step
 * that fails adds a test failure and returns null, so a caller only has to stop on null.
 * ExpectReference then judges a picture taken after that start.
 */
#include "support/ShippedLevelWindowTest.h"

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "framework/infrastructure/EntryPoint.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/user_interface/IPopupService.h"
#include "framework/services/user_interface/IUserInterfaceService.h"
#include "support/ImageCompare.h"

namespace Testing {

const Quillon::Services::IServiceLocator* ShippedLevelWindowTest::StartFirstLevel(int width, int height) {
    Engine::Resources::SetContentRoot(WEDDING_SOURCE_CONTENT_DIR);
    if (!Engine::SceneLoader::LoadMain(*scene)) {
        ADD_FAILURE() << "the shipped main scene did not load";
        return nullptr;
    }
    // Made before Open and the first frame, because the input phase dereferences it on every frame
    // it runs.
    events = std::make_unique<Engine::EventSystem>(*scene);
    loop->SetInputPhase([this] { events->ProcessInput(); });
    if (!Open(width, height)) {
        // The first captured log line serves as the reason; the fixed text covers an empty log.
        ADD_FAILURE() << (log.Empty() ? "the window did not open" : log.Lines().front());
        return nullptr;
    }
    auto* entry = scene->FindObjectOfType<Quillon::Infrastructure::EntryPoint>();
    if (!entry || entry->StartupFailed()) {
        ADD_FAILURE() << "the shipped scene did not start";
        return nullptr;
    }
    RunSeconds(1.5);
    if (!events->TapPath("Game/Canvas/Popups/PopupStart/Group/Popup/ButtonPlay")) {
        ADD_FAILURE() << "the start popup's Play could not be tapped";
        return nullptr;
    }
    RunSeconds(1.0);
    const Quillon::Services::IServiceLocator& locator = *entry->Locator();
    locator.GetSingle<Quillon::Services::UserInterface::IUserInterfaceService>()->PopupService().CloseOpened(
        true);
    return &locator;
}

void ShippedLevelWindowTest::ExpectReference(const std::string& picture, const std::string& name) {
    SCOPED_TRACE(name);
    // The name "venue" is compared with render/venue.png in the fixtures folder.
    const auto comparison = ComparePng(picture, Reference(name + ".png"), ImageTolerance{24, 0.0001});
    EXPECT_TRUE(comparison.matches) << comparison.message;
}

}  // namespace Testing
