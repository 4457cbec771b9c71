/*
 * Extends the basic row with the image whose sprite the presenter swaps to match the mood.
 */
#include "game/user_interface/level_outcomes/MoodInfoGroup.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "framework/extensions/FindingChildExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::LevelOutcomes::MoodInfoGroup);

namespace Gameplay::UserInterface::LevelOutcomes {

void MoodInfoGroup::SetRefs() {
    // The base call finds the amount text and the rectangle of "Image"; the lookup below takes the
    // Image component under that same name.
    InfoGroup::SetRefs();
    m_IconDisplay =
        Quillon::Extensions::FindingChildExtension::FindDeepChild<Engine::Image>(transform(), "Image");
}

}  // namespace Gameplay::UserInterface::LevelOutcomes
