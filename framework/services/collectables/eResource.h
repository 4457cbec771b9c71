#pragma once

#include "engine/content/EnumNames.h"

namespace Quillon::Services::Collectables {

// The resources the game counts. The value names are also the preference keys of the persisted wallet
// amounts ("EventBudget", "PlayerEarnings"); happiness is never persisted.
#define QUILLON_RESOURCES(X) \
    X(EventBudget, 0)        \
    X(Happiness, 1)          \
    X(PlayerEarnings, 2)
ENGINE_NAMED_ENUM(eResource, QUILLON_RESOURCES);

}  // namespace Quillon::Services::Collectables
