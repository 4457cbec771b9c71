/*
 * Registers the icon asset for happiness changes and passes the signed change straight to the
 * threshold lookup, returning its entry as found.
 */
#include "game/user_interface/HappinessVisualConfig.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::UserInterface::HappinessVisualConfig);

namespace Gameplay::UserInterface {

const HappinessVisualDataWithText* HappinessVisualConfig::GetVisualData(float happiness) const {
    return GetData(happiness);
}

}  // namespace Gameplay::UserInterface
