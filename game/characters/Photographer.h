#pragma once

#include "game/characters/SpecificCharacter.h"

namespace Engine {
class GameObject;
}

namespace Gameplay::Characters {

// The photographer: three seconds of real time after each showing, the camera flashes (even if the
// photographer was hidden meanwhile; a level reset kills the pending flash).
class Photographer final : public PersonnelCharacter {
  public:
    Engine::GameObject* Headphones() const { return _headphones; }
    Engine::GameObject* Hat() const { return _hat; }

    void Show() override;

  protected:
    void SetRefs() override;

  private:
    Engine::GameObject* _headphones = nullptr;
    Engine::GameObject* _hat = nullptr;
};

}  // namespace Gameplay::Characters
