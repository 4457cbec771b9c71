#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"

namespace Quillon::Services::Collectables {

// The resources the game counts. The value names are also the preference keys of the persisted wallet
// amounts ("EventBudget", "PlayerEarnings"); happiness is never persisted.
enum class eResource { EventBudget = 0, Happiness = 1, PlayerEarnings = 2 };

std::string ToString(eResource value);

}  // namespace Quillon::Services::Collectables

template <>
struct Engine::EnumNames<Quillon::Services::Collectables::eResource> {
    static const std::vector<std::pair<std::string, Quillon::Services::Collectables::eResource>>& Get();
};
