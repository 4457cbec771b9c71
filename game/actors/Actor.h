#pragma once

#include "engine/scene/Component.h"

namespace Quillon::Services {
class IServiceLocator;
}

namespace Gameplay::Actors {

// A scene object of the venue that outcomes change during play. It is initialised once at start-up and
// put back in its starting state whenever a level resets. Tables of actors key each one by its exact class.
class Actor : public Engine::Component {
  public:
    virtual void Init(const Quillon::Services::IServiceLocator& serviceLocator) { (void)serviceLocator; }
    virtual void OnReset() = 0;
};

}  // namespace Gameplay::Actors
