/*
 * Builds the states and indexes them by class, so that Enter can find its target by type. m_States
 * owns the objects, and the lookup table only points at them.
 */
#include "framework/infrastructure/states/GameStateMachine.h"

#include "framework/infrastructure/states/ActiveGameplayState.h"
#include "framework/infrastructure/states/CompletionState.h"
#include "framework/infrastructure/states/FailState.h"
#include "framework/infrastructure/states/IdleState.h"
#include "framework/infrastructure/states/LoadState.h"
#include "framework/infrastructure/states/ResetState.h"

namespace Quillon::Infrastructure::States {

// The states receive this machine before its lookup table is filled, so their constructors must
// not enter a state.
GameStateMachine::GameStateMachine(const Services::IServiceLocator& serviceLocator) {
    m_States.push_back(std::make_unique<ResetState>(*this, serviceLocator));
    m_States.push_back(std::make_unique<LoadState>(*this, serviceLocator));
    m_States.push_back(std::make_unique<IdleState>(*this, serviceLocator));
    m_States.push_back(std::make_unique<ActiveGameplayState>(*this, serviceLocator));
    m_States.push_back(std::make_unique<CompletionState>(*this, serviceLocator));
    m_States.push_back(std::make_unique<FailState>(*this, serviceLocator));

    Utilities::EntityProvider<IExitableState>::Map states;
    for (auto& state : m_States) {
        IExitableState& exitable = *state;
        // typeid on a reference to a polymorphic object gives its real class, so a LoadState is
        // filed under LoadState and not under IExitableState.
        states.emplace(typeid(exitable), &exitable);
    }
    m_StateProvider = Utilities::EntityProvider<IExitableState>(std::move(states));
}

// The state that is active at destruction gets no Exit call from the machine.
GameStateMachine::~GameStateMachine() = default;

}  // namespace Quillon::Infrastructure::States
