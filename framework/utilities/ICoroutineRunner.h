#pragma once

#include "engine/core/Routine.h"

namespace Quillon::Utilities {

// Runs a resumable routine on a scene component on behalf of a plain object. The routine lives with
// that component: it stops when the component is disabled. Returns the routine's id on the component.
class ICoroutineRunner {
  public:
    virtual ~ICoroutineRunner() = default;
    virtual int StartCoroutine(Engine::Routine routine) = 0;
};

}  // namespace Quillon::Utilities
