#pragma once

#include "game/characters/SpecificCharacter.h"

namespace Gameplay::Characters {

// A named character who walks in the way guests do (someone let in at the gate).
class Stranger final : public SpecificCharacter {
  protected:
    void AddStates(StateTable& table,
                   Quillon::Services::Tickable::ITickProcessorService* tickProcessorService) override;
};

}  // namespace Gameplay::Characters
