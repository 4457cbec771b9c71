#pragma once

#include <unordered_map>
#include <vector>

#include "game/actors/Actor.h"
#include "game/actors/VisibleType.h"

namespace Gameplay::Actors {

class VisibleEntity;

// The level's venue items, every VisibleEntity below it (inactive ones included), looked up by type.
// Init builds the table once; a second item of a type already taken is left out with one log line (the
// first keeps the type). A reset switches every item off.
class VisibleEntityHolder final : public Actor {
  public:
    void Init(const Quillon::Services::IServiceLocator& serviceLocator) override;
    void OnReset() override;

    // The item of that type; false and "There is not entity of type {0}" in the log when it has none.
    bool TryGetEntity(VisibleType visibleType, VisibleEntity*& entity) const;

    void OnValidate() override;

  private:
    std::vector<VisibleEntity*> visibleEntities;
    std::unordered_map<VisibleType, VisibleEntity*> _dictionary;
};

}  // namespace Gameplay::Actors
