#pragma once

#include "game/outcomes/spawning/SpecificCharacterSpawningOutcomeBase.h"

namespace Gameplay::Outcomes::Spawning {

// A named character walks up to `target` (standing `offset` from it) and fights; the outcome goes on
// 4.5 s after the arrival. A target who is not present is brought to the centre first and frozen there;
// a present target keeps what it was doing and does not fight back.
class SpawnSpecificAndFightTarget final : public SpecificCharacterSpawningOutcomeBase {
  public:
    void Fields(Engine::FieldVisitor& f) override;
    Characters::CharacterType Target() const { return target; }

  protected:
    float _delayCompletion() const override { return 4.5f; }
    std::optional<glm::vec3> GetTargetPosition() override;
    void SetCharacterStateOnArrived() override;

  private:
    Characters::SpecificCharacter* SpawnTarget();

    Characters::CharacterType target = Characters::CharacterType::None;
    glm::vec3 offset{0.0f};
};

}  // namespace Gameplay::Outcomes::Spawning
