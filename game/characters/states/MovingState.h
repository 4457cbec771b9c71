#pragma once

#include "engine/core/Event.h"
#include "game/characters/IDestinationNotifier.h"
#include "game/characters/states/MovingStateBase.h"

namespace Gameplay::Characters {

class ITargetProvider;

// Walking to the character's target; on arrival it enters the next state (frozen, by default) and only
// then tells its listeners, so they find the character already standing.
class MovingState : public States::MovingStateBase, public IDestinationNotifier {
  public:
    MovingState(ICharacter& character,
                Quillon::Services::Tickable::ITickProcessorService* tickProcessorService,
                ITargetProvider& targetProvider);

    Engine::Event<>& OnMovedToDestenation() override { return m_OnMovedToDestenation; }

  protected:
    virtual void EnterNextState();

    glm::vec3 GetTargetPosition() override;
    void OnStopped() override;

  private:
    ITargetProvider& _targetProvider;
    Engine::Event<> m_OnMovedToDestenation;
};

}  // namespace Gameplay::Characters
