#pragma once

#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/saving/BaseDataSaver.h"
#include "framework/services/saving/SavingService.h"
#include "framework/services/static_data/GameStaticDataService.h"
#include "support/EngineTest.h"

namespace Testing {

// A scene with a full-screen canvas, an event system in the frame's input phase, and the popup fixture
// content (popups fade in over 0.5 s and out over 0.3 s; one label text, for CautionEventTitle)
// registered in a service locator as the configuration service, beside a saving service over the
// preference store. `popupObject` builds a closed popup the
// way the scene authors one: the popup and its view on one inactive object, a canvas group on its child
// "Group", and a button "Button" inside the group.
class PopupFixture : public EngineTest {
  protected:
    PopupFixture() : events(*scene) {
        loop->SetInputPhase([this] { events.ProcessInput(); });
        Engine::Resources::SetContentRoot(std::string(WEDDING_TEST_FIXTURES) + "/popups");
        staticData = Engine::Resources::Load<Quillon::Services::StaticData::GameStaticDataService>(
            "GameStaticDataService");
        locator.RegisterSingle<Quillon::Services::StaticData::IGameStaticDataService>(staticData);
        locator.RegisterSingle<Quillon::Services::Savings::ISavingService>(&saving);
        canvas = &scene->CreateRoot("Canvas");
        stretch(*canvas);
        canvas->AddComponent<Engine::Canvas>();
    }
    ~PopupFixture() override { Engine::Resources::Clear(); }

    static Engine::RectTransform& stretch(Engine::GameObject& object) {
        auto& rect = Engine::RectTransform::Require(object);
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        return rect;
    }

    // A child covering a box of its parent, anchored at the parent's lower-left corner.
    static Engine::GameObject& box(Engine::GameObject& parent, const std::string& name, glm::vec2 min,
                                   glm::vec2 size) {
        Engine::GameObject& object = parent.CreateChild(name);
        auto& rect = Engine::RectTransform::Require(object);
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(min);
        return object;
    }

    template <class TPopup, class TView>
    Engine::GameObject& popupObject(const std::string& name, Engine::GameObject* parent = nullptr) {
        Engine::GameObject& object = (parent ? *parent : *canvas).CreateChild(name);
        stretch(object);
        object.AddComponent<TView>();
        object.AddComponent<TPopup>();
        object.SetActive(false);
        Engine::GameObject& group = object.CreateChild("Group");
        stretch(group);
        group.AddComponent<Engine::CanvasGroup>();
        Engine::GameObject& button = box(group, "Button", {100, 100}, {200, 100});
        button.AddComponent<Engine::Image>();
        button.AddComponent<Engine::Button>();
        return object;
    }

    static Engine::CanvasGroup& groupOf(Engine::GameObject& popup) {
        return *popup.FindChild("Group")->GetComponent<Engine::CanvasGroup>();
    }
    static Engine::Button& buttonOf(Engine::GameObject& popup) {
        return *popup.FindPath("Group/Button")->GetComponent<Engine::Button>();
    }

    // A press and release on the button as a player would: false when the tap did not reach it.
    bool tap(Engine::Button& button) { return events.TapObject(button.gameObject()); }

    Engine::EventSystem events;
    Quillon::Services::StaticData::GameStaticDataService* staticData = nullptr;
    Quillon::Services::Savings::SavingService saving{
        std::make_unique<Quillon::Services::Savings::BaseDataSaver>()};
    Quillon::Services::ServiceLocator locator;
    Engine::GameObject* canvas = nullptr;
};

}  // namespace Testing
