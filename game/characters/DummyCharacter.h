#pragma once

#include "game/characters/CharacterBase.h"

namespace Gameplay::Characters {

// A guest: one of the interchangeable people the holder pools. Guests walk in to a roaming point, stand
// and roam; they never turn to an idle rotation.
class DummyCharacter : public CharacterBase {
  public:
    bool NeedUpdateIdleRotation() const override { return false; }
    glm::vec3 IdleRotation() const override { return glm::vec3(0.0f); }

  protected:
    void AddStates(StateTable& table,
                   Quillon::Services::Tickable::ITickProcessorService* tickProcessorService) override;
};

}  // namespace Gameplay::Characters
