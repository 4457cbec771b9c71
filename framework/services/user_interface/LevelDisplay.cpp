/*
 * Writes the level number into the HUD text and switches the text's object on or off; when no text
 * was given, both calls do nothing.
 */
#include "framework/services/user_interface/LevelDisplay.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/extensions/StringExtension.h"

namespace Quillon::Services::UserInterface {

void LevelDisplay::UpdateLevel(int level) {
    if (m_LevelDisplay)
        m_LevelDisplay->text = Extensions::StringExtension::Formatted(k_LevelStringFormat, level);
}

void LevelDisplay::SetActive(bool value) {
    if (m_LevelDisplay) m_LevelDisplay->gameObject().SetActive(value);
}

}  // namespace Quillon::Services::UserInterface
