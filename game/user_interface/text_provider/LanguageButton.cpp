/*
 * Runs a two-state icon button. OnValidate finds the icon and the button, Awake hooks up the press
 * and sets the state to true, and each press then goes through UpdateState, which writes the
 * shared flag and this button's icon. Other buttons are not redrawn.
 */
#include "game/user_interface/text_provider/LanguageButton.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/extensions/ButtonExtension.h"
#include "framework/extensions/FindingChildExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::TextProvider::LanguageButton);
// The flag is static and belongs to no object, so it needs its own reset.
ENGINE_REGISTER_GLOBAL_RESET(&Gameplay::UserInterface::TextProvider::LanguageButton::ForgetFlag);

namespace Gameplay::UserInterface::TextProvider {

void LanguageButton::Fields(Engine::FieldVisitor& f) {
    Engine::BindRef(f, "iconSpriteOff", iconSpriteOff);
}

void LanguageButton::OnValidate() {
    icon = Quillon::Extensions::FindingChildExtension::FindDeepChild<Engine::Image>(transform(), "Icon");
    button = gameObject().GetComponent<Engine::Button>();
    // Only an empty sprite is filled, so a later validation cannot replace the on icon with the
    // off one.
    if (icon && !iconSpriteOn) iconSpriteOn = icon->sprite;
}

void LanguageButton::Awake() {
    Quillon::Extensions::ButtonExtension::Set(button, this, &LanguageButton::OnClick);
    UpdateState(true);
}

void LanguageButton::UpdateVisual(bool value) {
    if (icon) icon->sprite = value ? iconSpriteOn : iconSpriteOff;
}

void LanguageButton::OnClick() {
    // The shared flag decides, not the icon shown: presses on two different buttons take it from
    // true to false and back.
    UpdateState(!s_IsEnglish);
}

void LanguageButton::UpdateState(bool value) {
    s_IsEnglish = value;
    UpdateVisual(value);
}

}  // namespace Gameplay::UserInterface::TextProvider
