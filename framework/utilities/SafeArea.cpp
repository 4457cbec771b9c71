/*
 * Turns the screen's safe rectangle into anchor fractions for the object's RectTransform. SetRefs
 * looks that transform up, and updates do nothing until it has been found. OnEnable subscribes
 * before fitting once by hand, and OnDisable removes the same subscription.
 */
#include "framework/utilities/SafeArea.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quillon::Utilities {

ENGINE_REGISTER_TYPE(Engine::Component, SafeArea);

void SafeArea::SetRefs() {
    m_RectTransform = gameObject().GetComponent<Engine::RectTransform>();
}

void SafeArea::OnValidate() {
    SetRefs();
}

void SafeArea::OnEnable() {
    Engine::Screen::OnChanged.Add(*this, &SafeArea::updateCanvasRect);
    updateCanvasRect();
}

void SafeArea::OnDisable() {
    Engine::Screen::OnChanged.Remove(*this, &SafeArea::updateCanvasRect);
}

void SafeArea::updateCanvasRect() {
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    if (!m_RectTransform || width <= 0.0f || height <= 0.0f) return;
    const glm::vec4 area = Engine::Screen::safeArea();
    const glm::vec2 screen(width, height);
    const glm::vec2 anchorMin = glm::clamp(glm::vec2(area.x, area.y) / screen, 0.0f, 1.0f);
    // The lower bound is anchorMin, so the rectangle never turns inside out. On a 1000 by 2000
    // screen, an area at (0, 100) sized 1000 by 1800 gives (0, 0.05) and (1, 0.95).
    const glm::vec2 anchorMax =
        glm::clamp(glm::vec2(area.x + area.z, area.y + area.w) / screen, anchorMin, glm::vec2(1.0f));
    m_RectTransform->SetAnchorMin(anchorMin);
    m_RectTransform->SetAnchorMax(anchorMax);
}

}  // namespace Quillon::Utilities
