#pragma once

#include "engine/scene/Component.h"

namespace Quillon::Services {
class IServiceLocator;
}

namespace Quillon::Services::Pools {

class PoolEntity;

// The base of every pool component, what the pool service keys by the pool's own class. Taking an
// entity back puts it under the pool's object at the local origin, unrotated, at scale one, switched off.
class PoolBase : public Engine::Component {
  public:
    // Start-up hands every pool the locator; the pools of this build need nothing from it.
    virtual void Init(IServiceLocator& serviceLocator);

  protected:
    virtual void resetEntity(PoolEntity& poolable);
    void resetTransform(PoolEntity& entity);
};

}  // namespace Quillon::Services::Pools
