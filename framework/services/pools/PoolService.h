#pragma once

#include <vector>

#include "framework/services/pools/IPoolService.h"
#include "framework/utilities/EntityProvider.h"

namespace Quillon::Services::Pools {

class IPoolProvider;

// The pool service over the scene's pool provider: a table of the pools by their exact classes, built
// once. A scene without a provider has no pools, and every lookup misses.
class PoolService final : public IPoolService {
  public:
    explicit PoolService(const IPoolProvider* poolProvider);

    using IPoolService::GetPool;
    PoolBase* GetPool(const std::type_info& type) override;

  private:
    Utilities::EntityProvider<PoolBase> m_EntityProvider;
};

}  // namespace Quillon::Services::Pools
