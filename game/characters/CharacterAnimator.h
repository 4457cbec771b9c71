#pragma once

#include "game/characters/ICharacterAnimator.h"

namespace Engine {
class Transform;
}

namespace Gameplay::Characters {

// The idle life of a character's body: an endless, gentle scale pulse (squash and stretch) in game time,
// starting after a random 0 to 2 s so that a crowd does not breathe in step. Playing again restarts it.
class CharacterAnimator final : public ICharacterAnimator {
  public:
    explicit CharacterAnimator(Engine::Transform* visual) : _visual(visual) {}

    void PlayIdle() override;
    void Stop() override;

  private:
    Engine::Transform* _visual;
};

}  // namespace Gameplay::Characters
