#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"

namespace Quillon::Services::StaticData {

// The rewarded-ad buttons that have a look of their own.
enum class RewardButtonType { StageCompletion = 0, LevelOutcome = 1, FailWithContinue = 2 };

std::string ToString(RewardButtonType value);

}  // namespace Quillon::Services::StaticData

template <>
struct Engine::EnumNames<Quillon::Services::StaticData::RewardButtonType> {
    static const std::vector<std::pair<std::string, Quillon::Services::StaticData::RewardButtonType>>& Get();
};
