#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/actors/VisualData.h"
#include "game/outcomes/spawning/SpawningType.h"

namespace Gameplay::Actors::SimpleSpawning {

// A decor item of one kind that the level's spawner shows wearing a look, with a bounce, and hides again
// at a reset. The bounce is a scale punch of 0.2 over 1 s (5 swings) from the mesh's authored scale.
class SpawningEntityBase : public Engine::Component {
  public:
    static constexpr float PunchStrength = 0.2f;
    static constexpr float PunchDuration = 1.0f;
    static constexpr int PunchVibrato = 5;

    Outcomes::Spawning::SpawningType SpawningType() const { return _spawningType; }

    // Shows the item in the look; `onCompleted` (may be empty) runs once the item has settled.
    virtual void Show(const VisualData& visualData, std::function<void()> onCompleted) = 0;
    virtual void Hide();

    void Fields(Engine::FieldVisitor& f) override;

  private:
    Outcomes::Spawning::SpawningType _spawningType = Outcomes::Spawning::SpawningType::Flowers;
};

}  // namespace Gameplay::Actors::SimpleSpawning
