#pragma once

#include "framework/utilities/EntityProvider.h"
#include "game/actors/Actor.h"

namespace Gameplay::Levels {

class IPointProvider;

// What outcomes reach of the running level's layout: its typed target points and its actors, looked up
// by exact class (a miss logs "Entity of type {0} doesn't exist!").
class ILevelComponent {
  public:
    virtual ~ILevelComponent() = default;

    virtual IPointProvider* PointProvider() const = 0;

    template <class T>
    bool TryGetActor(T*& actor) const {
        return actorTable().TryGetEntity(actor);
    }

  protected:
    virtual const Quillon::Utilities::EntityProvider<Actors::Actor>& actorTable() const = 0;
};

}  // namespace Gameplay::Levels
