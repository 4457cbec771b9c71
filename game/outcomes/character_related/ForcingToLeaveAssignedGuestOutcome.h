#pragma once

#include "game/characters/visual_effects/VisualEffectType.h"
#include "game/outcomes/Outcome.h"

namespace Gameplay::Outcomes::CharacterRelated {

// Sends the assigned guest (the one an earlier outcome marked) home: its `effectType` stops and it walks
// out to the spawning point, no longer assigned. With nobody assigned nobody moves. The outcome goes on
// 3 s after it began either way.
class ForcingToLeaveAssignedGuestOutcome final : public Outcome {
  public:
    static constexpr float CompletionDelay = 3.0f;

    void Fields(Engine::FieldVisitor& f) override;

  protected:
    void Implement(std::function<void()> finalAction) override;

  private:
    Characters::VisualEffects::VisualEffectType effectType =
        Characters::VisualEffects::VisualEffectType::Appearing;
};

}  // namespace Gameplay::Outcomes::CharacterRelated
