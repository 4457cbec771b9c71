/*
 * Registers the mood icon asset and reduces the entry found for a ratio to its sprite, or null
 * when no entry matches.
 */
#include "game/user_interface/HappinessRatioVisualConfig.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::UserInterface::HappinessRatioVisualConfig);

namespace Gameplay::UserInterface {

Engine::Sprite* HappinessRatioVisualConfig::GetIcon(float ratio) const {
    const HappinessVisualData* entry = GetData(ratio);
    return entry ? entry->Icon() : nullptr;
}

}  // namespace Gameplay::UserInterface
