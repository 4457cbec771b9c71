/*
 * Gives the decor kinds their text names, through one table that is built on first use.
 */
#include "game/outcomes/spawning/SpawningType.h"

namespace Gameplay::Outcomes::Spawning {

std::string ToString(SpawningType value) {
    return Engine::EnumName(value);
}

}  // namespace Gameplay::Outcomes::Spawning

// Defined outside Gameplay because a member of an Engine template has to be defined in a namespace
// that encloses it.
const std::vector<std::pair<std::string, Gameplay::Outcomes::Spawning::SpawningType>>&
Engine::EnumNames<Gameplay::Outcomes::Spawning::SpawningType>::Get() {
    using Gameplay::Outcomes::Spawning::SpawningType;
    // Written by hand beside the enum's own list, so a new kind needs a row here too.
    static const std::vector<std::pair<std::string, SpawningType>> names = {
        {"Flowers", SpawningType::Flowers}, {"Chairs", SpawningType::Chairs},
        {"Tables", SpawningType::Tables},   {"Arca", SpawningType::Arca},
        {"Cake", SpawningType::Cake},       {"CentralDecor", SpawningType::CentralDecor},
    };
    return names;
}
