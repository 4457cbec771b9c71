#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"

namespace Gameplay::Characters {

// The name slots a text can fill with a name drawn for the level.
enum class CharacterName { Granny = 0 };

std::string ToString(CharacterName value);

}  // namespace Gameplay::Characters

template <>
struct Engine::EnumNames<Gameplay::Characters::CharacterName> {
    static const std::vector<std::pair<std::string, Gameplay::Characters::CharacterName>>& Get();
};
