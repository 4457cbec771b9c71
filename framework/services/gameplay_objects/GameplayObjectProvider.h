#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Gameplay::Actors {
class Actor;
}
namespace Gameplay::Characters::Control {
class CharacterHolder;
}

namespace Quillon::Services::Gameplay {

// Points to the scene-wide game objects: the first character holder on its object or below it, and every
// actor there, inactive ones included, in scene order. Wired when the scene is validated.
class GameplayObjectProvider final : public Engine::Component {
  public:
    ::Gameplay::Characters::Control::CharacterHolder* CharacterHolder() const { return m_CharacterHolder; }
    const std::vector<::Gameplay::Actors::Actor*>& Actors() const { return actors; }

    void OnValidate() override;

  private:
    ::Gameplay::Characters::Control::CharacterHolder* m_CharacterHolder = nullptr;
    std::vector<::Gameplay::Actors::Actor*> actors;
};

}  // namespace Quillon::Services::Gameplay
