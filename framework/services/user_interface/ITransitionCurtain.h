#pragma once

#include <functional>

namespace Quillon::Services::UserInterface {

// The full-screen black curtain that hides the scene while a level is reset.
class ITransitionCurtain {
  public:
    virtual ~ITransitionCurtain() = default;

    // Fades to black, runs `onBecomeBlack` (when given) at the black instant, then fades out again.
    virtual void Transition(std::function<void()> onBecomeBlack) = 0;
};

}  // namespace Quillon::Services::UserInterface
