/*
 * Ties a named character to the static OnSpecificReaction event for as long as it is enabled. The
 * event reaches every enabled named character, so each one compares the role with its own before
 * showing an emoji through its reaction effect.
 */
#include "game/characters/SpecificCharacter.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "game/characters/reactions/ReactionEffect.h"
#include "game/outcomes/Outcome.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Characters::SpecificCharacter);
ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Characters::PersonnelCharacter);

namespace Gameplay::Characters {

void SpecificCharacter::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "CharacterType", _characterType);
    f.Field("needUpdateIdleRotation", needUpdateIdleRotation);
    f.Field("idleRotation", idleRotation);
}

void SpecificCharacter::OnEnable() {
    CharacterBase::OnEnable();
    Outcomes::Outcome::OnSpecificReaction.Add(*this, &SpecificCharacter::OnSpecificReaction);
}

void SpecificCharacter::OnDisable() {
    CharacterBase::OnDisable();
    // Has to name the same object and method as the Add in OnEnable, or the event would go on
    // calling a disabled character.
    Outcomes::Outcome::OnSpecificReaction.Remove(*this, &SpecificCharacter::OnSpecificReaction);
}

void SpecificCharacter::OnSpecificReaction(Characters::CharacterType characterType,
                                           Reactions::ReactionType reactionType) {
    if (characterType != _characterType) return;
    const Engine::Sprite* emoji = GetReactionEmoji(reactionType);
    // A character without a reaction effect shows nothing.
    if (Reactions::ReactionEffect* effect = ReactionEffect()) effect->Play(emoji);
}

}  // namespace Gameplay::Characters
