#pragma once

#include "game/user_interface/level_outcomes/LevelOutcomeViewBase.h"

namespace Gameplay::UserInterface::LevelOutcomes::Fail {

// The view of the fail popup.
class LevelFailView final : public LevelOutcomeViewBase {};

}  // namespace Gameplay::UserInterface::LevelOutcomes::Fail
