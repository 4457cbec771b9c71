#pragma once

#include <typeinfo>

#include "framework/services/IService.h"
#include "framework/services/pools/Pool.h"

namespace Quillon::Services::Pools {

// The scene's pools, found by their own class: GetPool<EffectPool>() finds the effect pool, while
// GetPoolByEntity<EffectHolder>() looks for a pool of exactly the class Pool<EffectHolder> and so does
// not find a pool derived from it. A miss is logged and answers null.
class IPoolService : public virtual IService {
  public:
    template <class T>
    T* GetPool() {
        return dynamic_cast<T*>(GetPool(typeid(T)));
    }

    template <class EntityType>
    IPool<EntityType>* GetPoolByEntity() {
        return dynamic_cast<IPool<EntityType>*>(GetPool(typeid(Pool<EntityType>)));
    }

    // The pool stored under exactly `type`, or null.
    virtual PoolBase* GetPool(const std::type_info& type) = 0;
};

}  // namespace Quillon::Services::Pools
