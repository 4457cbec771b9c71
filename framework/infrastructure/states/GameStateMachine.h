#pragma once

#include <memory>
#include <vector>

#include "framework/infrastructure/states/IGameStateMachine.h"

namespace Quillon::Services {
class IServiceLocator;
}

namespace Quillon::Infrastructure::States {

// The application's state machine over its six states, built together in this order, each fetching its
// services then: ResetState, LoadState, IdleState, ActiveGameplayState, CompletionState, FailState. No
// state is active until the first Enter, and no other state can be entered.
class GameStateMachine final : public IGameStateMachine {
  public:
    explicit GameStateMachine(const Services::IServiceLocator& serviceLocator);
    ~GameStateMachine() override;
    GameStateMachine(const GameStateMachine&) = delete;
    GameStateMachine& operator=(const GameStateMachine&) = delete;

    // The active state, or null.
    IExitableState* ActiveState() const { return m_ActiveState; }

  protected:
    IExitableState* activeState() const override { return m_ActiveState; }
    void setActiveState(IExitableState* state) override { m_ActiveState = state; }
    const Utilities::EntityProvider<IExitableState>& stateProvider() const override {
        return m_StateProvider;
    }

  private:
    std::vector<std::unique_ptr<IExitableState>> m_States;
    Utilities::EntityProvider<IExitableState> m_StateProvider;
    IExitableState* m_ActiveState = nullptr;
};

}  // namespace Quillon::Infrastructure::States
