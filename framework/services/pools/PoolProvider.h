#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/services/pools/IPoolProvider.h"

namespace Quillon::Services::Pools {

// Holds the scene's pools: every pool on this object or below it, inactive ones included, found when
// the scene is validated.
class PoolProvider final : public Engine::Component, public IPoolProvider {
  public:
    const std::vector<PoolBase*>& Pools() const override { return m_Pools; }

    void OnValidate() override;

  private:
    std::vector<PoolBase*> m_Pools;
};

}  // namespace Quillon::Services::Pools
