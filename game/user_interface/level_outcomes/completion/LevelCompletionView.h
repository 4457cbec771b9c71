#pragma once

#include "game/user_interface/level_outcomes/LevelOutcomeViewBase.h"

namespace Gameplay::UserInterface::LevelOutcomes::Completion {

// The view of the completion popup.
class LevelCompletionView final : public LevelOutcomeViewBase {};

}  // namespace Gameplay::UserInterface::LevelOutcomes::Completion
