#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quillon::Services::Pools {

// A scene object that belongs to a pool. It goes back by raising OnTakenBack with itself, which its pool
// hears; Hide also switches it off, takeBack leaves switching off to the pool.
class PoolEntity : public Engine::Component {
  public:
    Engine::Event<PoolEntity&> OnTakenBack;

    virtual void Hide();

  protected:
    void takeBack();
};

}  // namespace Quillon::Services::Pools
