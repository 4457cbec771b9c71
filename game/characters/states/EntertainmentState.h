#pragma once

#include <memory>
#include <vector>

#include "game/characters/states/IdleStateBase.h"

namespace Gameplay::Characters {

class IEntertainmentGuy;
class EntertainmentAction;

// The entertainer performing: standing, it plays the act its CurrentAction names (speaking, acrobatics,
// fire, magic). An entry whose act is unknown keeps the act chosen before; with none ever chosen it logs
// "Action of type {0} wasn't added!" and plays nothing. Leaving ends the act.
class EntertainmentState final : public States::IdleStateBase {
  public:
    EntertainmentState(ICharacter& character, IEntertainmentGuy& entertainmentGuy);
    ~EntertainmentState() override;

    void Enter() override;
    void Exit() override;

  private:
    IEntertainmentGuy& _entertainmentGuy;
    std::vector<std::unique_ptr<EntertainmentAction>> _actions;
    EntertainmentAction* _currentAction = nullptr;
};

}  // namespace Gameplay::Characters
