/*
 * Gives the entertainer's acts their text form and the engine's name table for them.
 */
#include "game/characters/EntertainmentActionType.h"

namespace Gameplay::Characters {

std::string ToString(EntertainmentActionType value) {
    return Engine::EnumName(value);
}

}  // namespace Gameplay::Characters

const std::vector<std::pair<std::string, Gameplay::Characters::EntertainmentActionType>>&
Engine::EnumNames<Gameplay::Characters::EntertainmentActionType>::Get() {
    using Gameplay::Characters::EntertainmentActionType;
    // A function-local static, so it is built on first use and the returned reference stays valid
    // for later callers.
    static const std::vector<std::pair<std::string, EntertainmentActionType>> names = {
        {"Speaking", EntertainmentActionType::Speaking},
        {"Fireshow", EntertainmentActionType::Fireshow},
        {"Acrobat", EntertainmentActionType::Acrobat},
        {"Magician", EntertainmentActionType::Magician},
    };
    return names;
}
