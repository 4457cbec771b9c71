#pragma once

#include <functional>

#include "game/outcomes/Outcome.h"

namespace Gameplay::Outcomes::Behavioral {

// An outcome with no scene: it waits `delay` seconds of real time and carries on. Drawn as a weighted
// follow-up, it is never run itself; it lends the outcome that drew it its summary, resources and
// reactions.
class OutcomeWithoutAnimation : public Outcome {
  public:
    void Fields(Engine::FieldVisitor& f) override;
    // A delay below 0 (or not a number) is said once and read as 0.
    void OnAfterLoad() override;
    float Delay() const { return delay; }

  protected:
    void Implement(std::function<void()> finalAction) override;

    float delay = 1.25f;
};

}  // namespace Gameplay::Outcomes::Behavioral
