#pragma once

namespace Quillon::Infrastructure::States {

// An application state: the machine calls Exit when it leaves it.
class IExitableState {
  public:
    virtual ~IExitableState() = default;

    virtual void Exit() = 0;
};

}  // namespace Quillon::Infrastructure::States
