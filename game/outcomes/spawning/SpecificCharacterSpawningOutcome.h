#pragma once

#include "game/characters/reactions/ReactionType.h"
#include "game/outcomes/spawning/SpecificCharacterSpawningOutcomeBase.h"

namespace Gameplay::Outcomes::Spawning {

// A named character walks to the centre, slows to 1.75 (it strolls from then on), shows
// `characterReaction` (unless None) and stands idle; the outcome goes on 1.5 s after the arrival.
class SpecificCharacterSpawningOutcome final : public SpecificCharacterSpawningOutcomeBase {
  public:
    static constexpr float StrollingSpeed = 1.75f;

    void Fields(Engine::FieldVisitor& f) override;

  protected:
    std::optional<glm::vec3> GetTargetPosition() override;
    void SetCharacterStateOnArrived() override;

  private:
    Characters::Reactions::ReactionType characterReaction = Characters::Reactions::ReactionType::None;
};

}  // namespace Gameplay::Outcomes::Spawning
