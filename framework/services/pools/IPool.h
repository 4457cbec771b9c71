#pragma once

namespace Quillon::Services::Pools {

// A pool of reusable scene objects of one kind: hands out a free one (made when none is free) and can
// take every one back at once.
template <class T>
class IPool {
  public:
    virtual ~IPool() = default;
    // A free entity, switched off: the caller switches it on. Null only when the pool cannot make one.
    virtual T* GetPoolable() = 0;
    virtual void ResetPool() = 0;
};

}  // namespace Quillon::Services::Pools
