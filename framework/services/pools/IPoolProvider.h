#pragma once

#include <vector>

namespace Quillon::Services::Pools {

class PoolBase;

// The scene's pools, in the order the scene lists them.
class IPoolProvider {
  public:
    virtual ~IPoolProvider() = default;
    virtual const std::vector<PoolBase*>& Pools() const = 0;
};

}  // namespace Quillon::Services::Pools
