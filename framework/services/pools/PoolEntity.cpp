/*
 * Hands an entity back by event; with no pool listening, Hide still switches it off and takeBack
 * changes nothing.
 */
#include "framework/services/pools/PoolEntity.h"

#include "engine/scene/GameObject.h"

namespace Quillon::Services::Pools {

void PoolEntity::Hide() {
    OnTakenBack.Invoke(*this);
    gameObject().SetActive(false);
}

void PoolEntity::takeBack() {
    OnTakenBack.Invoke(*this);
}

}  // namespace Quillon::Services::Pools
