/*
 * Holds the input state in static storage that setters fill and range-checked queries read. A
 * button change is stored twice, as a held state that lasts and as a one-frame edge. EndFrame
 * wipes the edges, so it has to run after the frame's readers.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {

namespace {
bool valid(int button) {
    return button >= 0 && button < 3;
}
}  // namespace

bool Input::GetMouseButton(int button) {
    return valid(button) && s_held[button];
}
bool Input::GetMouseButtonDown(int button) {
    return valid(button) && s_down[button];
}
bool Input::GetMouseButtonUp(int button) {
    return valid(button) && s_up[button];
}
bool Input::GetKeyDown(int key) {
    return std::find(s_keysDown.begin(), s_keysDown.end(), key) != s_keysDown.end();
}

void Input::EndFrame() {
    std::fill(std::begin(s_down), std::end(s_down), false);
    std::fill(std::begin(s_up), std::end(s_up), false);
    s_keysDown.clear();
    // A finished touch stays listed until here, so readers can see its last phase.
    std::erase_if(s_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::SetMouseButton(int button, bool down) {
    // Repeating the current state raises no edge; a press and release within one frame leaves both
    // edges set.
    if (!valid(button) || s_held[button] == down) return;
    s_held[button] = down;
    (down ? s_down : s_up)[button] = true;
}

void Input::SetTouches(std::vector<Touch> touches) {
    s_touches = std::move(touches);
    if (!s_touches.empty()) s_mousePosition = s_touches.front().position;
}

void Input::PressKey(int key) {
    s_keysDown.push_back(key);
}

void Input::Reset() {
    s_touches.clear();
    s_mousePosition = {};
    std::fill(std::begin(s_held), std::end(s_held), false);
    // Clears the edges and keys too; buttons released by a reset report no "up".
    EndFrame();
}

}  // namespace Engine
