/*
 * Ties the popup label kinds to their names as strings, so that ToString and the engine's enum
 * lookup both work from one table.
 */
#include "game/user_interface/text_provider/PopupTextType.h"

namespace Gameplay::UserInterface::TextProvider {

std::string ToString(PopupTextType value) {
    return Engine::EnumName(value);
}

}  // namespace Gameplay::UserInterface::TextProvider

const std::vector<std::pair<std::string, Gameplay::UserInterface::TextProvider::PopupTextType>>&
Engine::EnumNames<Gameplay::UserInterface::TextProvider::PopupTextType>::Get() {
    using Gameplay::UserInterface::TextProvider::PopupTextType;
    // A function-local static is built on the first call and lives until the program ends, so the
    // returned reference stays valid for callers that keep it.
    static const std::vector<std::pair<std::string, PopupTextType>> names = {
        {"CompleteEventDescripion", PopupTextType::CompleteEventDescripion},
        {"FailedEventDescripion", PopupTextType::FailedEventDescripion},
        {"CompleteEventReward", PopupTextType::CompleteEventReward},
        {"CautionEventTitle", PopupTextType::CautionEventTitle},
        {"CautionEventDescription", PopupTextType::CautionEventDescription},
    };
    return names;
}
