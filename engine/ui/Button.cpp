/*
 * Decides whether a click counts and, if so, raises the class-wide event and then the button's
 * own.
 */
#include "engine/ui/Button.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::Button);

namespace Engine {

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::AcceptsClick() const {
    return IsActiveAndEnabled() && IsInteractable();
}

void Button::OnPointerClick(const PointerEventData&) {
    // Asked again here because a handler that ran earlier for the same click may have switched
    // this button off.
    if (!AcceptsClick()) return;
    OnAnyClick.Invoke(*this);
    onClick.Invoke();
}

void Button::Fields(FieldVisitor& f) {
    f.Field("interactable", interactable);
}

}  // namespace Engine
