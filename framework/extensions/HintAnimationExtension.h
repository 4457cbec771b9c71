#pragma once

#include <functional>
#include <glm/vec2.hpp>

#include "engine/tween/Sequence.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Quillon::Extensions {

// The flight of a short hint text: shown at its start at half size, it grows to full size over 0.5 s
// while it slides to the end position over 1 s, waits, punches its scale over 0.25 s and hides. The
// anchored positions are the hint's own; `onHidden` runs once it is hidden. The grow tween is the hint
// transform's (killing its tweens stops it); the returned sequence is the rest.
class HintAnimationExtension {
  public:
    static Engine::Sequence Play(Engine::Text& hint, glm::vec2 start, glm::vec2 end, float wait,
                                 std::function<void()> onHidden = {});
};

}  // namespace Quillon::Extensions
