#pragma once

#include <vector>

#include "framework/services/IService.h"
#include "framework/utilities/EntityProvider.h"
#include "game/characters/CharacterMovementPointProvider.h"

namespace Gameplay::Actors {
class Actor;
}
namespace Gameplay::Characters::Control {
class CharacterHolder;
}

namespace Quillon::Services {
class IServiceLocator;
}

namespace Quillon::Services::Gameplay {

class GameplayObjectProvider;

// The scene-wide game objects, set up once at start-up: every event of the event pool prepares its
// outcomes, the character holder is initialised, and every scene-wide actor is initialised and filed by
// its exact class. When two actors share a class the table finds the later one, but both are initialised
// and both reset. Registered under its own class.
//
// Once this header is seen, `Gameplay::` written inside any Quillon::Services namespace means this
// namespace, not the game's: framework code there names game types as ::Gameplay::...
class GameplayService final : public virtual IService {
  public:
    GameplayService(const GameplayObjectProvider& provider, const IServiceLocator& serviceLocator);

    ::Gameplay::Characters::Control::CharacterHolder* CharacterHolder() const { return m_CharacterHolder; }
    const Utilities::EntityProvider<::Gameplay::Actors::Actor>& ActorProvider() const {
        return m_ActorProvider;
    }
    ::Gameplay::Characters::CharacterMovementPointProvider& CharacterMovementPointProvider() {
        return m_CharacterMovementPointProvider;
    }

    // Every actor back to its starting state, in the provider's order.
    void Reset();

  private:
    std::vector<::Gameplay::Actors::Actor*> _actors;
    ::Gameplay::Characters::Control::CharacterHolder* m_CharacterHolder = nullptr;
    Utilities::EntityProvider<::Gameplay::Actors::Actor> m_ActorProvider;
    ::Gameplay::Characters::CharacterMovementPointProvider m_CharacterMovementPointProvider;
};

}  // namespace Quillon::Services::Gameplay
