#pragma once

#include "engine/content/EnumNames.h"

namespace Quillon::Services::StaticData {

// The rewarded-ad buttons that have a look of their own.
#define QUILLON_REWARD_BUTTON_TYPES(X) \
    X(StageCompletion, 0)              \
    X(LevelOutcome, 1)                 \
    X(FailWithContinue, 2)
ENGINE_NAMED_ENUM(RewardButtonType, QUILLON_REWARD_BUTTON_TYPES);

}  // namespace Quillon::Services::StaticData
