#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"

namespace Gameplay::UserInterface::TextProvider {

// The kinds of fixed popup labels, each filled from the label text table when its popup opens.
enum class PopupTextType {
    CompleteEventDescripion = 0,
    FailedEventDescripion = 1,
    CompleteEventReward = 2,
    CautionEventTitle = 3,
    CautionEventDescription = 4,
};

std::string ToString(PopupTextType value);

}  // namespace Gameplay::UserInterface::TextProvider

template <>
struct Engine::EnumNames<Gameplay::UserInterface::TextProvider::PopupTextType> {
    static const std::vector<std::pair<std::string, Gameplay::UserInterface::TextProvider::PopupTextType>>&
    Get();
};
