/*
 * Gives previews that need no services an Init that does nothing.
 */
#include "game/user_interface/level_outcomes/OutcomePopupPreview.h"

namespace Gameplay::UserInterface::LevelOutcomes {

void OutcomePopupPreview::Init(const Quillon::Services::IServiceLocator&) {}

}  // namespace Gameplay::UserInterface::LevelOutcomes
