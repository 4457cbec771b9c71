/*
 * Translates SDL events into the state held by Input. SetSizes supplies the scale that Handle
 * needs to turn window points into pixels with y pointing up. Touches are edited on a copy of
 * Input's list and written back, and a touch that starts and ends too quickly is finished by the
 * next BeginFrame.
 */
#include "engine/window/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/input/Input.h"

namespace Engine {

namespace {

// SDL numbers the buttons left, middle, right; here right comes before middle.
int buttonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// The pointer goes into the vector, so it is valid only until the vector grows.
Touch* findTouch(std::vector<Touch>& touches, int id) {
    auto it = std::find_if(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
    return it == touches.end() ? nullptr : &*it;
}

}  // namespace

void SdlInput::SetSizes(glm::ivec2 windowPoints, glm::ivec2 pixels) {
    // Sizes are held at 1 or more so that a window of zero size cannot cause a division by zero.
    m_pixels = glm::vec2(glm::max(pixels, glm::ivec2(1)));
    m_scale = m_pixels / glm::vec2(glm::max(windowPoints, glm::ivec2(1)));
}

glm::vec2 SdlInput::toPixels(float x, float y) const {
    // With 800x600 points on 1600x1200 pixels the scale is 2, and point (100, 50) becomes (200,
    // 1200 - 100) = (200, 1100).
    return {x * m_scale.x, m_pixels.y - y * m_scale.y};
}

void SdlInput::BeginFrame() {
    if (m_pendingEnds.empty()) return;
    std::vector<Touch> touches = Input::Touches();
    for (int id : m_pendingEnds)
        if (Touch* touch = findTouch(touches, id)) touch->phase = TouchPhase::Ended;
    m_pendingEnds.clear();
    Input::SetTouches(std::move(touches));
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL can also report touches as mouse events; these are dropped so that a finger is
            // not counted twice. The finger cases drop the reverse.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            Input::SetMousePosition(
                toPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            Input::SetMousePosition(
                toPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            Input::SetMouseButton(buttonIndex(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            const int id = static_cast<int>(event.tfinger.fingerId);
            // Finger coordinates are fractions of the window, so they scale by pixels directly:
            // (0.25, 0.25) on 1600x1200 is (400, 900).
            const glm::vec2 position(event.tfinger.x * m_pixels.x, (1.0f - event.tfinger.y) * m_pixels.y);
            std::vector<Touch> touches = Input::Touches();
            Touch* touch = findTouch(touches, id);
            if (event.type == SDL_FINGERDOWN) {
                if (!touch) touch = &touches.emplace_back();
                *touch = {id, position, glm::vec2(0.0f), TouchPhase::Began};
                // A finger that returns under the same id must not be ended by its earlier
                // release.
                std::erase(m_pendingEnds, id);
            } else if (touch) {
                // Adds up, since several motions may arrive before the movement is read.
                touch->deltaPosition += position - touch->position;
                touch->position = position;
                if (event.type == SDL_FINGERUP && touch->phase == TouchPhase::Began) {
                    // Ending the touch now would overwrite Began before anyone saw it, so the end
                    // waits for BeginFrame.
                    m_pendingEnds.push_back(id);
                } else if (event.type == SDL_FINGERUP) {
                    touch->phase = TouchPhase::Ended;
                } else if (touch->phase != TouchPhase::Began) {
                    touch->phase = TouchPhase::Moved;
                }
            }
            Input::SetTouches(std::move(touches));
            return;
        }
        case SDL_KEYDOWN: {
            if (event.key.repeat) return;
            const SDL_Keycode key = event.key.keysym.sym;
            // SDL reports letter keys in lower case; Input gets the capital, so 'a' (97) becomes
            // 'A' (65).
            Input::PressKey(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key);
            return;
        }
        default:
            return;
    }
}

}  // namespace Engine
