#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/levels/IPointProvider.h"

namespace Gameplay::Levels {

// The points of one level layout, gathered when the scene is validated: every target point below it
// (inactive ones included), and as roaming points every active transform under its descendant
// "CharacterMovementPoints", at any depth, the holder itself excluded.
class PointProvider final : public Engine::Component, public IPointProvider {
  public:
    const std::vector<Engine::Transform*>& CharacterMovementPoints() const override {
        return characterMovementPoints;
    }
    Characters::Control::TargetPoint* GetPoint(Characters::Control::TargetPointType type) const override;
    const std::vector<Characters::Control::TargetPoint*>& GetPoints(
        Characters::Control::TargetPointType type) override;

    void OnValidate() override;

  private:
    std::vector<Characters::Control::TargetPoint*> points;
    std::vector<Engine::Transform*> characterMovementPoints;
    std::vector<Characters::Control::TargetPoint*> _targetPoints;
};

}  // namespace Gameplay::Levels
