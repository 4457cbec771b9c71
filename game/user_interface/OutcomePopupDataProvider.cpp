/*
 * Finds the look for a change of happiness through the inherited GetData and returns it as the
 * popup's data interface.
 */
#include "game/user_interface/OutcomePopupDataProvider.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::UserInterface::OutcomePopupDataProvider);

namespace Gameplay::UserInterface {

const IOutcomePopupData* OutcomePopupDataProvider::GetPopupData(float threshold) const {
    return GetData(threshold);
}

}  // namespace Gameplay::UserInterface
