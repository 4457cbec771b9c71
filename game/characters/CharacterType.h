#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"

namespace Gameplay::Characters {

// The roles of named characters; None marks a character with no role (a guest).
enum class CharacterType {
    None = 0,
    Bride = 1,
    Groom = 2,
    Photographer = 3,
    Priest = 4,
    ExGirlfriend = 5,
    Security = 6,
    EntertainmentGuy = 7,
    Stranger = 8,
    Stranger2 = 9,
};

std::string ToString(CharacterType value);

}  // namespace Gameplay::Characters

template <>
struct Engine::EnumNames<Gameplay::Characters::CharacterType> {
    static const std::vector<std::pair<std::string, Gameplay::Characters::CharacterType>>& Get();
};
