#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTest.h"
#include "framework/services/input_control/IBaseInput.h"
#include "framework/services/input_control/InputListener.h"
#include "framework/services/tickable/TickProcessorService.h"

namespace Testing {

// A canvas with a full-screen input listener under its popups, a tick processor, and a mouse that
// presses, moves and releases through the frame loop. Every frame is one fixed step long (0.02 s), so
// each Step runs exactly one fixed step after the frame's input phase.
class InputTest : public UiTest {
  protected:
    InputTest() {
        auto& root = canvas();
        auto& listenerObject = image(root, "InputListener", {0, 0}, {720, 1280});
        listener = &listenerObject.AddComponent<Quillon::Services::InputControl::InputListener>();
        ticks = &scene->CreateRoot("TickProcessor")
                     .AddComponent<Quillon::Services::Tickable::TickProcessorService>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop->RunFrame(Engine::Time::FixedDeltaTime);
    }
    void Press(glm::vec2 position) {
        Engine::Input::SetMousePosition(position);
        Engine::Input::SetMouseButton(0, true);
        Step();
    }
    void MoveTo(glm::vec2 position) { Engine::Input::SetMousePosition(position); }
    void Release() {
        Engine::Input::SetMouseButton(0, false);
        Step();
    }

    // Writes every event of `input` into `heard`, as "down 300,500" or "drag 2,0.5".
    void Record(Quillon::Services::InputControl::IBaseInput& input) {
        auto note = [this](const char* name) {
            return [this, name](glm::vec2 v) { heard.push_back(name + (" " + text(v))); };
        };
        input.OnInputDown.Add(note("down"));
        input.OnInputUp.Add(note("up"));
        input.OnDrag.Add(note("drag"));
        input.OnDragDelta.Add(note("delta"));
    }
    static std::string text(glm::vec2 v) { return number(v.x) + "," + number(v.y); }
    static std::string number(float value) {
        std::string s = std::to_string(std::round(value * 1000.0f) / 1000.0f);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s == "-0" ? "0" : s;
    }
    std::vector<std::string> Heard() {
        auto out = std::move(heard);
        heard.clear();
        return out;
    }

    Quillon::Services::InputControl::InputListener* listener = nullptr;
    Quillon::Services::Tickable::TickProcessorService* ticks = nullptr;
    std::vector<std::string> heard;
};

}  // namespace Testing
