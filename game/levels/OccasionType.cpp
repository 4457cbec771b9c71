/*
 * Supplies the text names of the occasion types and turns a value into its name.
 */
#include "game/levels/OccasionType.h"

namespace Gameplay::Levels {

std::string ToString(OccasionType value) {
    return Engine::EnumName(value);
}

}  // namespace Gameplay::Levels

const std::vector<std::pair<std::string, Gameplay::Levels::OccasionType>>&
Engine::EnumNames<Gameplay::Levels::OccasionType>::Get() {
    using Gameplay::Levels::OccasionType;
    // Built on the first call and then shared, so the returned reference stays valid.
    static const std::vector<std::pair<std::string, OccasionType>> names = {
        {"Wedding", OccasionType::Wedding},
        {"Dancing", OccasionType::Dancing},
    };
    return names;
}
