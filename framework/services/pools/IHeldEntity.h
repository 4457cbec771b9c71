#pragma once

#include "engine/core/Event.h"

namespace Quillon::Services::Pools {

// One of the child entities a pooled holder can show, chosen by its type. It raises onHidden when it is
// done, and the holder then goes back to its pool.
template <class T>
class IHeldEntity {
  public:
    virtual ~IHeldEntity() = default;
    virtual T EntityType() const = 0;

    Engine::Event<> onHidden;
};

}  // namespace Quillon::Services::Pools
