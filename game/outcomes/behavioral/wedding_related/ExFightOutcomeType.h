#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"

namespace Gameplay::Outcomes::Behavioral::WeddingRelated {

// How the bride's ex-girlfriend leaves the wedding.
enum class ExFightOutcomeType { Leave = 0, LeaveWithSequrity = 1, FightWithBride = 2 };

std::string ToString(ExFightOutcomeType value);

}  // namespace Gameplay::Outcomes::Behavioral::WeddingRelated

template <>
struct Engine::EnumNames<Gameplay::Outcomes::Behavioral::WeddingRelated::ExFightOutcomeType> {
    static const std::vector<
        std::pair<std::string, Gameplay::Outcomes::Behavioral::WeddingRelated::ExFightOutcomeType>>&
    Get();
};
