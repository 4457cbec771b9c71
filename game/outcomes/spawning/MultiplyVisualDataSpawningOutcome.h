#pragma once

#include <functional>

#include "game/actors/simple_spawning/LevelEntitySpawner.h"
#include "game/outcomes/Outcome.h"

namespace Quillon::Services::Levels {
class ILevelService;
}

namespace Gameplay::Outcomes::Spawning {

// Gives several decor kinds their looks at once (one look per kind, in authored order) through the
// playing level's spawner, and carries on when the spawner reports: as VisualDataSpawningOutcome, the
// first item matched in the walk decides when.
class MultiplyVisualDataSpawningOutcome final : public Outcome {
  public:
    const Actors::SimpleSpawning::LevelEntitySpawner::LookTable& Dictionary() const { return dictionary; }

    void Fields(Engine::FieldVisitor& f) override;
    void OnAfterLoad() override;

  protected:
    void Implement(std::function<void()> finalAction) override;

  private:
    Actors::SimpleSpawning::LevelEntitySpawner::LookTable dictionary;
    Quillon::Services::Levels::ILevelService* _levelService = nullptr;
};

}  // namespace Gameplay::Outcomes::Spawning
