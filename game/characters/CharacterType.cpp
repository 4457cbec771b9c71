/*
 * Turns character roles into text and supplies the table of name and value pairs that the engine's
 * EnumNames asks for.
 */
#include "game/characters/CharacterType.h"

namespace Gameplay::Characters {

std::string ToString(CharacterType value) {
    return Engine::EnumName(value);
}

}  // namespace Gameplay::Characters

const std::vector<std::pair<std::string, Gameplay::Characters::CharacterType>>&
Engine::EnumNames<Gameplay::Characters::CharacterType>::Get() {
    using Gameplay::Characters::CharacterType;
    // Each of the ten roles has a row. The compiler does not check this, so a role added to the
    // enum needs its row added here too.
    static const std::vector<std::pair<std::string, CharacterType>> names = {
        {"None", CharacterType::None},         {"Bride", CharacterType::Bride},
        {"Groom", CharacterType::Groom},       {"Photographer", CharacterType::Photographer},
        {"Priest", CharacterType::Priest},     {"ExGirlfriend", CharacterType::ExGirlfriend},
        {"Security", CharacterType::Security}, {"EntertainmentGuy", CharacterType::EntertainmentGuy},
        {"Stranger", CharacterType::Stranger}, {"Stranger2", CharacterType::Stranger2},
    };
    return names;
}
