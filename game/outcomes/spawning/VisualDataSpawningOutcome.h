#pragma once

#include <functional>

#include "game/outcomes/Outcome.h"
#include "game/outcomes/spawning/ISpawningOutcome.h"

namespace Quillon::Services::Levels {
class ILevelService;
}

namespace Gameplay::Outcomes::Spawning {

// Shows every decor item of one kind in one look through the playing level's spawner, and carries on when
// the spawner reports (1 s for a single item, 3 s for a group, at once when no item has the kind or the
// level has no spawner, which is logged).
class VisualDataSpawningOutcome final : public Outcome, public ISpawningOutcome {
  public:
    Spawning::SpawningType SpawningType() const override { return _spawningType; }
    const Gameplay::VisualData& VisualData() const override { return _visualData; }

    void Fields(Engine::FieldVisitor& f) override;

  protected:
    void Implement(std::function<void()> finalAction) override;

  private:
    Spawning::SpawningType _spawningType = Spawning::SpawningType::Flowers;
    Gameplay::VisualData _visualData;
    Quillon::Services::Levels::ILevelService* _levelService = nullptr;
};

}  // namespace Gameplay::Outcomes::Spawning
