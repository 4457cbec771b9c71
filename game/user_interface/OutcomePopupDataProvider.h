#pragma once

#include "game/ThresholdConfig.h"
#include "game/user_interface/OutcomePopupConfig.h"

namespace Gameplay::UserInterface {

// The summary popup's looks by the outcome's change of happiness; each look is an asset of its own.
class OutcomePopupDataProvider final : public ThresholdConfig<OutcomePopupConfig> {
  public:
    const IOutcomePopupData* GetPopupData(float threshold) const;
};

}  // namespace Gameplay::UserInterface
