#pragma once

#include "game/characters/states/State.h"

namespace Gameplay::Characters::States {

// The standing states. Standing, a character's agent gives way to everyone (avoidance priority 99) and
// gets its own priority back when the state is left. A character that wants an idle rotation switches its
// agent off, turns to it in 0.25 s and switches the agent on again once the turn is done; one that does
// not keeps its agent as it was and does not turn. Leaving the state stops an unfinished turn where it is,
// without its completion.
class IdleStateBase : public State {
  public:
    static constexpr int StandingPriority = 99;

    explicit IdleStateBase(ICharacter& character);

    void Enter() override;
    void Exit() override;

  protected:
    virtual void OnCompletedRotation();

    // The agent's priority when the state was made: the one the holder gave the character.
    int _avoidancePriority;
};

}  // namespace Gameplay::Characters::States
