#include "game/user_interface/level_outcomes/LevelOutcomeViewBase.h"

#include "engine/ui/Button.h"
#include "framework/extensions/FindingChildExtension.h"

namespace Gameplay::UserInterface::LevelOutcomes {

void LevelOutcomeViewBase::SetRefs() {
    View::SetRefs();
    m_ContinueButton = Quillon::Extensions::FindingChildExtension::FindDeepChild<Engine::Button>(
        &transform(), "ContinueButton");
}

}  // namespace Gameplay::UserInterface::LevelOutcomes
