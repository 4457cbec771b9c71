#pragma once

namespace Gameplay::Characters {

// The idle animation of a character's body.
class ICharacterAnimator {
  public:
    virtual ~ICharacterAnimator() = default;
    virtual void PlayIdle() = 0;
    virtual void Stop() = 0;
};

}  // namespace Gameplay::Characters
