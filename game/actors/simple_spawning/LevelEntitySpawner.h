#pragma once

#include <functional>
#include <vector>

#include "framework/utilities/SerializableDictionaryBase.h"
#include "game/actors/Actor.h"
#include "game/actors/VisualData.h"
#include "game/outcomes/spawning/SpawningType.h"

namespace Gameplay::Outcomes::Spawning {
class ISpawningOutcome;
}

namespace Gameplay::Actors::SimpleSpawning {

class SpawningEntityBase;

// The level's decor items (every SpawningEntityBase below it, inactive ones included; several may share
// a kind). Spawn shows every item of the asked kinds in their looks; the final action goes to exactly one
// item, the first that matches in the walk (entries in table order, items in scene order), so it runs when
// that item reports: 1 s for a single mesh, 3 s for a group. When nothing matches it runs at once. A reset
// hides every item; the looks stay on the meshes.
class LevelEntitySpawner final : public Actor {
  public:
    using LookTable =
        Quillon::Utilities::SerializableDictionaryBase<Outcomes::Spawning::SpawningType, VisualData>;

    void Spawn(const Outcomes::Spawning::ISpawningOutcome& spawningOutcome,
               std::function<void()> finalAction);
    void Spawn(const LookTable& dictionary, std::function<void()> finalAction);
    void OnReset() override;

    const std::vector<SpawningEntityBase*>& SpawningEntities() const { return spawningEntities; }

    void OnValidate() override;

  private:
    // Shows every item of `type` in `look`; the first one takes `finalAction` when it is still held.
    void show(Outcomes::Spawning::SpawningType type, const VisualData& look,
              std::function<void()>& finalAction, bool& handedOut);

    std::vector<SpawningEntityBase*> spawningEntities;
};

}  // namespace Gameplay::Actors::SimpleSpawning
