#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"

namespace Gameplay::Outcomes::Spawning {

// The kinds of decor item a level's spawner shows; Arca is the wedding arch.
enum class SpawningType {
    Flowers = 0,
    Chairs = 1,
    Tables = 2,
    Arca = 3,
    Cake = 4,
    CentralDecor = 5,
};

std::string ToString(SpawningType value);

}  // namespace Gameplay::Outcomes::Spawning

template <>
struct Engine::EnumNames<Gameplay::Outcomes::Spawning::SpawningType> {
    static const std::vector<std::pair<std::string, Gameplay::Outcomes::Spawning::SpawningType>>& Get();
};
