#pragma once

#include <vector>

#include "game/characters/control/TargetPointType.h"

namespace Engine {
class Transform;
}
namespace Gameplay::Characters::Control {
class TargetPoint;
}

namespace Gameplay::Levels {

// The typed target points of a level layout and its roaming points.
class IPointProvider {
  public:
    virtual ~IPointProvider() = default;

    virtual const std::vector<Engine::Transform*>& CharacterMovementPoints() const = 0;
    // The first point of the type, or null with "There is no point of type {0}" in the log.
    virtual Characters::Control::TargetPoint* GetPoint(Characters::Control::TargetPointType type) const = 0;
    // Every point of the type, in order, in a list that the next call refills.
    virtual const std::vector<Characters::Control::TargetPoint*>& GetPoints(
        Characters::Control::TargetPointType type) = 0;
};

}  // namespace Gameplay::Levels
