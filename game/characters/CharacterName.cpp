/*
 * Gives CharacterName its text form and supplies the engine's EnumNames table for it, built once
 * on the first call to Get() and shared afterwards.
 */
#include "game/characters/CharacterName.h"

namespace Gameplay::Characters {

std::string ToString(CharacterName value) {
    return Engine::EnumName(value);
}

}  // namespace Gameplay::Characters

const std::vector<std::pair<std::string, Gameplay::Characters::CharacterName>>&
Engine::EnumNames<Gameplay::Characters::CharacterName>::Get() {
    using Gameplay::Characters::CharacterName;
    static const std::vector<std::pair<std::string, CharacterName>> names = {
        {"Granny", CharacterName::Granny},
    };
    return names;
}
