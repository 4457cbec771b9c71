#pragma once

#include "engine/content/EnumNames.h"

namespace Gameplay::Outcomes::Behavioral::WeddingRelated {

// How the bride's ex-girlfriend leaves the wedding.
#define GAMEPLAY_EX_FIGHT_OUTCOME_TYPES(X) \
    X(Leave, 0)                            \
    X(LeaveWithSequrity, 1)                \
    X(FightWithBride, 2)
ENGINE_NAMED_ENUM(ExFightOutcomeType, GAMEPLAY_EX_FIGHT_OUTCOME_TYPES);

}  // namespace Gameplay::Outcomes::Behavioral::WeddingRelated
