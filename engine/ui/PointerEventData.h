#pragma once

#include <glm/vec2.hpp>

namespace Engine {

class GameObject;

// One pointer's press or release as the UI event system hands it to handlers. Positions are screen
// pixels, origin bottom left.
struct PointerEventData {
    // The mouse is -1, a scripted tap -2, a finger its finger id.
    int pointerId = -1;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    // The topmost raycast target under the position, or null.
    GameObject* pointerCurrentRaycast = nullptr;
    // The object that took the press, or null.
    GameObject* pointerPress = nullptr;
};

}  // namespace Engine
