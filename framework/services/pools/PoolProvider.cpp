/*
 * Registers the provider with the engine and, at validation, gathers the pools on and below its
 * object, inactive ones included.
 */
#include "framework/services/pools/PoolProvider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/services/pools/PoolBase.h"

namespace Quillon::Services::Pools {

ENGINE_REGISTER_TYPE(Engine::Component, PoolProvider);

void PoolProvider::OnValidate() {
    m_Pools = gameObject().GetComponentsInChildren<PoolBase>(true);
}

}  // namespace Quillon::Services::Pools
