#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"

namespace Gameplay::Levels {

// The kind of occasion a level plays; each level layout in the scene plays one kind.
enum class OccasionType { Wedding = 0, Dancing = 1 };

std::string ToString(OccasionType value);

}  // namespace Gameplay::Levels

template <>
struct Engine::EnumNames<Gameplay::Levels::OccasionType> {
    static const std::vector<std::pair<std::string, Gameplay::Levels::OccasionType>>& Get();
};
