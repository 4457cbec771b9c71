#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "game/characters/control/TargetPointType.h"

namespace Gameplay::Characters::Control {

// A typed place of a level layout: the point's position is its scene object's world position.
class TargetPoint final : public Engine::Component {
  public:
    Control::TargetPointType TargetPointType() const { return _targetPointType; }
    glm::vec3 Positon() const;

    void Fields(Engine::FieldVisitor& f) override;

  private:
    Control::TargetPointType _targetPointType = Control::TargetPointType::HostCarPoint;
};

}  // namespace Gameplay::Characters::Control
