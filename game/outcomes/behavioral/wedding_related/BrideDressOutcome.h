#pragma once

#include "game/actors/VisualData.h"
#include "game/outcomes/Outcome.h"

namespace Gameplay::Outcomes::Behavioral::WeddingRelated {

// The bride changes her dress to `dressData`, with a sparkle. A bride who is not present (logged) is
// brought to the centre first and stands frozen there. The outcome goes on 3 s after it began.
class BrideDressOutcome final : public Outcome {
  public:
    static constexpr float CompletionDelay = 3.0f;

    void Fields(Engine::FieldVisitor& f) override;

  protected:
    void Implement(std::function<void()> finalAction) override;

  private:
    Gameplay::VisualData dressData;
};

}  // namespace Gameplay::Outcomes::Behavioral::WeddingRelated
