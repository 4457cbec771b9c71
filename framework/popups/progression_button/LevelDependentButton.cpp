/*
 * Gives a button its locked and unlocked looks by tinting its graphics and showing or hiding a
 * nested lock. The child references gathered in setRefs serve all the other methods, and without a
 * lock only the tint changes.
 */
#include "framework/popups/progression_button/LevelDependentButton.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/extensions/ButtonExtension.h"
#include "framework/popups/progression_button/Lock.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Popups::ProgressionButton::LevelDependentButton);

namespace Quillon::Popups::ProgressionButton {

void LevelDependentButton::Fields(Engine::FieldVisitor& f) {
    f.Field("m_PassiveColor", m_PassiveColor);
}

void LevelDependentButton::setRefs() {
    m_Button = gameObject().GetComponent<Engine::Button>();
    m_Lock = gameObject().GetComponentInChildren<Lock>(true);
    // The lock keeps its own colours.
    m_BaseElements.clear();
    // A graphic is left out when the nearest Lock at or above it is this button's lock; with no
    // lock, every graphic found takes the tint.
    for (Engine::Graphic* graphic : gameObject().GetComponentsInChildren<Engine::Graphic>(true))
        if (!m_Lock || graphic->gameObject().GetComponentInParent<Lock>() != m_Lock)
            m_BaseElements.push_back(graphic);
}

void LevelDependentButton::BindButton(std::function<void()> onClick) {
    Extensions::ButtonExtension::Set(m_Button, std::move(onClick));
}

void LevelDependentButton::ShowLock(int openLevel) {
    if (m_Lock) m_Lock->Show(openLevel);
    SetColor(m_PassiveColor);
}

void LevelDependentButton::HideLock() {
    if (m_Lock) m_Lock->Hide();
    // White replaces the passive colour outright, alpha included; the colours the graphics had
    // before the first tint are not kept.
    SetColor(glm::vec4(1.0f));
}

void LevelDependentButton::PlayHintAnimation() {
    if (m_Lock) m_Lock->PlayHintAnimation();
}

void LevelDependentButton::SetColor(const glm::vec4& color) {
    for (Engine::Graphic* graphic : m_BaseElements)
        if (graphic) graphic->color = color;
}

}  // namespace Quillon::Popups::ProgressionButton
