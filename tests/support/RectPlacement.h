#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Testing {

// Pins a UI object to one anchor of its parent, `position` from that anchor, `size` big, turning about
// `pivot` (its middle unless given). For test and benchmark scenes built in code; needs the engine alone.
inline Engine::RectTransform& PlaceRect(Engine::GameObject& object, glm::vec2 anchor, glm::vec2 position,
                                        glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
    auto& rect = Engine::RectTransform::Require(object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

}  // namespace Testing
