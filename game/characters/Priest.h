#pragma once

#include "game/characters/SpecificCharacter.h"

namespace Engine {
class GameObject;
}

namespace Gameplay::Characters {

// The priest, in a robe and a hat.
class Priest final : public PersonnelCharacter {
  public:
    Engine::GameObject* Hat() const { return _hat; }

  protected:
    void SetRefs() override;

  private:
    Engine::GameObject* _hat = nullptr;
};

}  // namespace Gameplay::Characters
