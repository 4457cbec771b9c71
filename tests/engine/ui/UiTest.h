#pragma once

#include <string>

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace Testing {

// A scene with an event system wired into the frame loop's input phase. Objects made by `box` are
// anchored to their parent's lower-left corner, so under a canvas of scale factor 1 their `min` and
// `size` are screen pixels. The screen is put back to the headless default afterwards.
class UiTest : public EngineTest {
  protected:
    UiTest() : events(*scene) {
        loop->SetInputPhase([this] { events.ProcessInput(); });
    }
    ~UiTest() override { Engine::Screen::Set(720, 1280, 320.0f); }

    Engine::GameObject& canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        Engine::GameObject& root = scene->CreateRoot(name);
        root.AddComponent<Engine::RectTransform>();
        root.AddComponent<Engine::Canvas>().sortingOrder = sortingOrder;
        return root;
    }

    static Engine::RectTransform& box(Engine::GameObject& object, glm::vec2 min, glm::vec2 size) {
        auto& rect = Engine::RectTransform::Require(object);
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(min);
        return rect;
    }

    static Engine::GameObject& image(Engine::GameObject& parent, const std::string& name, glm::vec2 min,
                                     glm::vec2 size) {
        Engine::GameObject& object = parent.CreateChild(name);
        box(object, min, size);
        object.AddComponent<Engine::Image>();
        return object;
    }

    static Engine::Button& button(Engine::GameObject& parent, const std::string& name, glm::vec2 min,
                                  glm::vec2 size) {
        return image(parent, name, min, size).AddComponent<Engine::Button>();
    }

    Engine::EventSystem events;
};

}  // namespace Testing
