/*
 * Finds the photographer's two props by child name and queues a delayed camera flash whenever the
 * character is shown.
 */
#include "game/characters/Photographer.h"

#include "engine/content/TypeRegistry.h"
#include "engine/tween/DelayedCall.h"
#include "framework/extensions/FindingChildExtension.h"
#include "game/characters/visual_effects/VisualEffectPlayer.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Characters::Photographer);

namespace Gameplay::Characters {

using Quillon::Extensions::FindingChildExtension;

void Photographer::SetRefs() {
    PersonnelCharacter::SetRefs();
    _headphones = FindingChildExtension::FindDeepChild<Engine::GameObject>(transform(), "Headphones");
    _hat = FindingChildExtension::FindDeepChild<Engine::GameObject>(transform(), "Hat");
}

void Photographer::Show() {
    PersonnelCharacter::Show();
    // Each showing queues its own call, so two showings one second apart flash twice. The effect
    // player is asked for when the call fires, and without one nothing plays.
    Engine::Tweens::DelayedCall(3.0f, [this] {
        if (auto* effects = VisualEffectPlayer()) effects->Play(VisualEffects::VisualEffectType::Flash);
    });
}

}  // namespace Gameplay::Characters
