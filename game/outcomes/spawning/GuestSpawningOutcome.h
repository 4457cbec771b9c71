#pragma once

#include "game/outcomes/Outcome.h"

namespace Gameplay::Outcomes::Spawning {

// Brings `addingAmount` guests from the level's spawning point: each appears within 4 units of it and
// walks in to a roaming point. The outcome goes on 5 s after the spawn, whoever has arrived by then; a
// short pool brings fewer guests.
class GuestSpawningOutcome final : public Outcome {
  public:
    static constexpr float CompletionDelay = 5.0f;

    void Fields(Engine::FieldVisitor& f) override;

  protected:
    void Implement(std::function<void()> finalAction) override;

  private:
    int addingAmount = 0;
};

}  // namespace Gameplay::Outcomes::Spawning
