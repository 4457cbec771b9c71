#pragma once

#include <functional>

#include "game/actors/VisibleType.h"
#include "game/outcomes/Outcome.h"

namespace Quillon::Services::Levels {
class ILevelService;
}

namespace Gameplay::Outcomes::Spawning {

// Switches on the playing level's venue item of `type` (an animated one bounces, again if it was on) and
// carries on 3 s after the run began, whether or not there was an item to switch on.
class VisibleOutcome final : public Outcome {
  public:
    static constexpr float CompletionDelay = 3.0f;

    Actors::VisibleType Type() const { return type; }

    void Fields(Engine::FieldVisitor& f) override;

  protected:
    void Implement(std::function<void()> finalAction) override;

  private:
    Actors::VisibleType type = Actors::VisibleType::BarTable;
    Quillon::Services::Levels::ILevelService* _levelService = nullptr;
};

}  // namespace Gameplay::Outcomes::Spawning
