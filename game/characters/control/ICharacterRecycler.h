#pragma once

namespace Gameplay::Characters {
class CharacterBase;
}

namespace Gameplay::Characters::Control {

// Takes a character back when it has left the venue.
class ICharacterRecycler {
  public:
    virtual ~ICharacterRecycler() = default;
    virtual void ReturnCharcter(CharacterBase* character) = 0;
};

}  // namespace Gameplay::Characters::Control
