/*
 * Turns a resource change into its row text and, for happiness, an icon chosen by the size of the
 * change.
 */
#include "game/user_interface/info_popups/VisualConverter.h"

#include "game/user_interface/HappinessVisualConfig.h"

namespace Gameplay::UserInterface::InfoPopups {

std::string VisualConverter::ConvertToString(int value) {
    // std::to_string writes a minus sign but no plus, so only gains need a prefix; zero stays "0".
    if (value > 0) return "+" + std::to_string(value);
    return std::to_string(value);
}

Engine::Sprite* VisualConverter::TryGetIcon(int value) const {
    if (!_happinessVisualConfig) return nullptr;
    const HappinessVisualDataWithText* data =
        _happinessVisualConfig->GetVisualData(static_cast<float>(value));
    // Null means no icon, whether the table or a matching entry is absent.
    return data ? data->Icon() : nullptr;
}

Engine::Sprite* VisualConverter::TryGetIcon(Quillon::Services::Collectables::eResource resource,
                                            int amount) const {
    if (resource != Quillon::Services::Collectables::eResource::Happiness) return nullptr;
    return TryGetIcon(amount);
}

}  // namespace Gameplay::UserInterface::InfoPopups
