/*
 * Owns one object per act for its whole life and, on entry, picks the one matching the
 * entertainer's CurrentAction. The acts hold a reference to the entertainer, which must outlive
 * this state.
 */
#include "game/characters/states/EntertainmentState.h"

#include "engine/core/Log.h"
#include "game/characters/IEntertainmentGuy.h"
#include "game/characters/entertainment/EntertainmentAction.h"

namespace Gameplay::Characters {

EntertainmentState::EntertainmentState(ICharacter& character, IEntertainmentGuy& entertainmentGuy)
    : IdleStateBase(character), _entertainmentGuy(entertainmentGuy) {
    _actions.push_back(std::make_unique<IdleEntertainmentAction>(entertainmentGuy));
    _actions.push_back(std::make_unique<AcrobatEntertainmentAction>(entertainmentGuy));
    _actions.push_back(std::make_unique<FireshowEntertainmentAction>(entertainmentGuy));
    _actions.push_back(std::make_unique<FocusEntertainmentAction>(entertainmentGuy));
}

// Defined here because the header only declares EntertainmentAction, and unique_ptr needs the full
// type to delete it.
EntertainmentState::~EntertainmentState() = default;

void EntertainmentState::Enter() {
    IdleStateBase::Enter();
    for (auto& action : _actions) {
        if (action->ActionType() != _entertainmentGuy.CurrentAction()) continue;
        _currentAction = action.get();
        break;
    }
    if (_currentAction)
        _currentAction->Play();
    else
        Engine::Log::Error("Action of type " + ToString(_entertainmentGuy.CurrentAction()) +
                           " wasn't added!");
}

void EntertainmentState::Exit() {
    IdleStateBase::Exit();
    // Ends the act picked on entry, even if CurrentAction has changed since, so the effect stopped
    // is the one that was started.
    if (_currentAction) _currentAction->Exit();
}

}  // namespace Gameplay::Characters
