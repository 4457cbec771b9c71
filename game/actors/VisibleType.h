#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"

namespace Gameplay::Actors {

// The venue items that an outcome switches on, one of each type per holder.
enum class VisibleType {
    BarTable = 0,
    PriestTable = 1,
    Dj = 2,
    ProfessionalMusic = 3,
    MexicanMusic = 4,
    PhotoBox = 5,
};

std::string ToString(VisibleType value);

}  // namespace Gameplay::Actors

template <>
struct Engine::EnumNames<Gameplay::Actors::VisibleType> {
    static const std::vector<std::pair<std::string, Gameplay::Actors::VisibleType>>& Get();
};
