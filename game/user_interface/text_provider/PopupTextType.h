#pragma once

#include "engine/content/EnumNames.h"

namespace Gameplay::UserInterface::TextProvider {

// The kinds of fixed popup labels, each filled from the label text table when its popup opens.
#define GAMEPLAY_POPUP_TEXT_TYPES(X) \
    X(CompleteEventDescripion, 0)    \
    X(FailedEventDescripion, 1)      \
    X(CompleteEventReward, 2)        \
    X(CautionEventTitle, 3)          \
    X(CautionEventDescription, 4)
ENGINE_NAMED_ENUM(PopupTextType, GAMEPLAY_POPUP_TEXT_TYPES);

}  // namespace Gameplay::UserInterface::TextProvider
