#pragma once

#include "game/characters/CharacterBase.h"
#include "game/characters/CharacterType.h"

namespace Gameplay::Characters {

// A named character: the one person of a role (the bride, the priest, ...), shown and hidden rather than
// pooled. While enabled it hears every outcome's reaction aimed at its role and shows that emoji; two
// characters of one role both do. On arriving somewhere it turns to its idle rotation (by default
// (0, 160, 0), facing the guests) unless told not to.
class SpecificCharacter : public CharacterBase {
  public:
    Characters::CharacterType CharacterType() const { return _characterType; }
    bool NeedUpdateIdleRotation() const override { return needUpdateIdleRotation; }
    glm::vec3 IdleRotation() const override { return idleRotation; }

    void Fields(Engine::FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnSpecificReaction(Characters::CharacterType characterType, Reactions::ReactionType reactionType);

    Characters::CharacterType _characterType = Characters::CharacterType::None;
    bool needUpdateIdleRotation = true;
    glm::vec3 idleRotation{0.0f, 160.0f, 0.0f};
};

// The base of the hired characters (photographer, priest, entertainer).
class PersonnelCharacter : public SpecificCharacter {};

}  // namespace Gameplay::Characters
