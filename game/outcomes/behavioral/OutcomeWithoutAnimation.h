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

  protected:
    void Implement(std::function<void()> finalAction) override;

    float delay = 1.25f;
};

}  // namespace Gameplay::Outcomes::Behavioral
