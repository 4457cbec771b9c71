#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "game/characters/control/TargetPointType.h"

namespace Engine {
class Transform;
}
namespace Quillon::Services {
class IServiceLocator;
}
namespace Quillon::Services::Levels {
class LevelBase;
}
namespace Gameplay::Characters::Control {
class CharacterAllocator;
class ICharacterControl;
}  // namespace Gameplay::Characters::Control
namespace Gameplay::Levels {
class ILevelComponent;
class IPointProvider;
}  // namespace Gameplay::Levels

namespace Gameplay::Outcomes {

// What a running outcome works on, found through the service locator when its run begins: the playing
// level, its characters and its layout's points. Finding writes at most one line when something is
// missing (the locator's own miss, or a line naming what the level lacks); a piece that is missing then
// stays null and asking it for points writes nothing more, so an outcome that cannot stage its scene
// logs once.
class PlayingLevel {
  public:
    static PlayingLevel Find(const Quillon::Services::IServiceLocator* serviceLocator);
    // The same pieces of a level already found (null: nothing, logged).
    static PlayingLevel Of(Quillon::Services::Levels::LevelBase* level);

    Quillon::Services::Levels::LevelBase* Level() const { return _level; }
    Characters::Control::ICharacterControl* CharacterControl() const { return _characterControl; }
    Characters::Control::CharacterAllocator* Allocator() const { return _allocator; }
    Levels::ILevelComponent* Component() const { return _component; }
    Levels::IPointProvider* Points() const { return _points; }
    // True when the level, its characters and its points are all there.
    bool Complete() const { return _allocator && _points; }

    // The level's first point of the type; null when it has none (the point lookup logs it) or when the
    // level is not Complete (logged when found), so a point found comes with an allocator.
    const Engine::Transform* Point(Characters::Control::TargetPointType type) const;
    std::optional<glm::vec3> PointPosition(Characters::Control::TargetPointType type) const;

  private:
    Quillon::Services::Levels::LevelBase* _level = nullptr;
    Characters::Control::ICharacterControl* _characterControl = nullptr;
    Characters::Control::CharacterAllocator* _allocator = nullptr;
    Levels::ILevelComponent* _component = nullptr;
    Levels::IPointProvider* _points = nullptr;
};

}  // namespace Gameplay::Outcomes
