#pragma once

#include "game/characters/EntertainmentActionType.h"

namespace Engine {
class Transform;
}
namespace Gameplay::Characters::VisualEffects {
class VisualEffectPlayer;
}

namespace Gameplay::Characters {

// What the entertainment acts see of the entertainer: which act to play, the body they move (null when
// it is missing) and the effects they light.
class IEntertainmentGuy {
  public:
    virtual ~IEntertainmentGuy() = default;

    virtual EntertainmentActionType CurrentAction() const = 0;
    virtual Engine::Transform* VisualTransform() const = 0;
    virtual VisualEffects::VisualEffectPlayer* VisualEffectPlayer() const = 0;
};

}  // namespace Gameplay::Characters
