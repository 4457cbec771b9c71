/*
 * Gives the venue item types their names: ToString asks Engine::EnumName, and the table below
 * pairs each enumerator with its text.
 */
#include "game/actors/VisibleType.h"

namespace Gameplay::Actors {

std::string ToString(VisibleType value) {
    return Engine::EnumName(value);
}

}  // namespace Gameplay::Actors

const std::vector<std::pair<std::string, Gameplay::Actors::VisibleType>>&
Engine::EnumNames<Gameplay::Actors::VisibleType>::Get() {
    using Gameplay::Actors::VisibleType;
    // Built on the first call and shared afterwards. The rows are separate from the header's list,
    // so a type added there needs one here too.
    static const std::vector<std::pair<std::string, VisibleType>> names = {
        {"BarTable", VisibleType::BarTable},
        {"PriestTable", VisibleType::PriestTable},
        {"Dj", VisibleType::Dj},
        {"ProfessionalMusic", VisibleType::ProfessionalMusic},
        {"MexicanMusic", VisibleType::MexicanMusic},
        {"PhotoBox", VisibleType::PhotoBox},
    };
    return names;
}
