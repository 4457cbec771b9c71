#pragma once

#include <string>

#include "framework/services/collectables/eResource.h"

namespace Engine {
class Sprite;
}

namespace Gameplay::UserInterface {
class HappinessVisualConfig;
}

namespace Gameplay::UserInterface::InfoPopups {

// How a resource change reads on a summary row: "0", "+5" or "-3", and the happiness icon that goes with
// a change of happiness (other resources keep their row's icon). Without an icon table there is no icon.
class VisualConverter {
  public:
    explicit VisualConverter(const HappinessVisualConfig* happinessVisualConfig)
        : _happinessVisualConfig(happinessVisualConfig) {}

    static std::string ConvertToString(int value);
    Engine::Sprite* TryGetIcon(int value) const;
    Engine::Sprite* TryGetIcon(Quillon::Services::Collectables::eResource resource, int amount) const;

  private:
    const HappinessVisualConfig* _happinessVisualConfig;
};

}  // namespace Gameplay::UserInterface::InfoPopups
