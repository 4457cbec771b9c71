#pragma once

#include "game/ThresholdConfig.h"
#include "game/user_interface/HappinessVisualDataWithText.h"

namespace Gameplay::UserInterface {

// Icons by the change of happiness an outcome brings: negative for a loss, positive for a gain.
class HappinessVisualConfig final : public ThresholdConfig<HappinessVisualDataWithText> {
  public:
    const HappinessVisualDataWithText* GetVisualData(float happiness) const;
};

}  // namespace Gameplay::UserInterface
