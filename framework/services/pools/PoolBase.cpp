/*
 * Gives pools a shared way to park an entity: Pool uses resetEntity for one coming back and
 * resetTransform alone for a fresh copy.
 */
#include "framework/services/pools/PoolBase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/services/pools/PoolEntity.h"

namespace Quillon::Services::Pools {

void PoolBase::Init(IServiceLocator&) {}

void PoolBase::resetEntity(PoolEntity& poolable) {
    // The parent is set first, so the local values written next count relative to the pool.
    poolable.gameObject().SetParent(&gameObject());
    resetTransform(poolable);
}

void PoolBase::resetTransform(PoolEntity& entity) {
    Engine::Transform& transform = entity.transform();
    transform.SetLocalPosition(glm::vec3(0.0f));
    // glm::quat takes w first, so this is the identity rotation.
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    entity.gameObject().SetActive(false);
}

}  // namespace Quillon::Services::Pools
