/*
 * Copies the provider's pools into a lookup table at construction and answers requests by exact
 * type; a miss is logged and returns null.
 */
#include "framework/services/pools/PoolService.h"

#include "engine/core/Log.h"
#include "framework/services/pools/IPoolProvider.h"

namespace Quillon::Services::Pools {

namespace {

// Takes a null provider as an empty list, so the constructor needs no check.
std::vector<PoolBase*> poolsOf(const IPoolProvider* poolProvider) {
    return poolProvider ? poolProvider->Pools() : std::vector<PoolBase*>{};
}

}  // namespace

PoolService::PoolService(const IPoolProvider* poolProvider) : m_EntityProvider(poolsOf(poolProvider)) {}

PoolBase* PoolService::GetPool(const std::type_info& type) {
    PoolBase* pool = nullptr;
    if (!m_EntityProvider.TryGetEntity(type, pool)) Engine::Log::Error("Pool not found!");
    return pool;
}

}  // namespace Quillon::Services::Pools
