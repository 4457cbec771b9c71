#pragma once

#include "game/characters/visual_effects/VisualEffectType.h"
#include "game/outcomes/Outcome.h"

namespace Gameplay::Outcomes::CharacterRelated {

// Marks a guest, or lets the marked one go: with `play`, a guest drawn from those present becomes the
// assigned guest, plays `effectType` and stands frozen (nobody when no guest is present: the allocator
// logs it); without, the assigned guest stops the effect and stands idle, still assigned, so a later
// outcome can send exactly that guest away. The outcome goes on 3 s after it began.
class VisualizingCharacterEffectOutcome final : public Outcome {
  public:
    static constexpr float CompletionDelay = 3.0f;

    void Fields(Engine::FieldVisitor& f) override;

  protected:
    void Implement(std::function<void()> finalAction) override;

  private:
    bool play = false;
    Characters::VisualEffects::VisualEffectType effectType =
        Characters::VisualEffects::VisualEffectType::Appearing;
};

}  // namespace Gameplay::Outcomes::CharacterRelated
