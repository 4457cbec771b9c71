#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"

namespace Quillon::Extensions {

// The click bounce of a button: scale to 0.95 in 0.1 s (linear), then back to 1 in 0.25 s (out bounce),
// absolute scales whatever the scale at the start. The two scale tweens are the transform's (killing its
// tweens stops them); the sequence is returned for the caller's own completion.
class ButtonAnimationExtension {
  public:
    static Engine::Sequence ClickAnimation(Engine::Transform& transform);
};

}  // namespace Quillon::Extensions
