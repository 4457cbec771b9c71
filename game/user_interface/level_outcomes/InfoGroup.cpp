/*
 * Finds a row's amount text and icon rectangle by name and writes amounts as plain decimals.
 * SetRefs must run before an amount can appear.
 */
#include "game/user_interface/level_outcomes/InfoGroup.h"

#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/extensions/FindingChildExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::LevelOutcomes::InfoGroup);

namespace Gameplay::UserInterface::LevelOutcomes {

void InfoGroup::DisplayZeroAmount() {
    DisplayAmount(0);
}

void InfoGroup::DisplayAmount(int amount) {
    // A row without the text ignores the amount.
    if (m_AmountDisplay) m_AmountDisplay->text = std::to_string(amount);
}

void InfoGroup::SetRefs() {
    using Quillon::Extensions::FindingChildExtension;
    m_AmountDisplay = FindingChildExtension::FindDeepChild<Engine::Text>(transform(), "AmountDisplay");
    // The rectangle is looked up under the same name that MoodInfoGroup uses for its image, so
    // renaming the object affects both.
    m_IconTarget = FindingChildExtension::FindDeepChild<Engine::RectTransform>(transform(), "Image");
}

}  // namespace Gameplay::UserInterface::LevelOutcomes
