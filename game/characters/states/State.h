#pragma once

namespace Gameplay::Characters {
class ICharacter;
}

namespace Gameplay::Characters::States {

// One behaviour of a character. The machine calls Exit exactly once after each Enter.
class State {
  public:
    explicit State(ICharacter& character) : _character(character) {}
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    virtual void Enter() = 0;
    virtual void Exit() = 0;

  protected:
    ICharacter& _character;
};

}  // namespace Gameplay::Characters::States
