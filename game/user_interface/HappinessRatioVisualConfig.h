#pragma once

#include "game/ThresholdConfig.h"
#include "game/user_interface/HappinessVisualData.h"

namespace Gameplay::UserInterface {

// The meter's mood icons by the slider's normalised value, which runs from 0.2 to 1.0.
class HappinessRatioVisualConfig final : public ThresholdConfig<HappinessVisualData> {
  public:
    Engine::Sprite* GetIcon(float ratio) const;
};

}  // namespace Gameplay::UserInterface
