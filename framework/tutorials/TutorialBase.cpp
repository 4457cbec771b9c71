/*
 * Walks a list of steps by index: each running step has loadNextState subscribed to its completion
 * event, which stops that step, advances the index and starts the next. Running past the last step
 * stores the completion flag. build must come before Start, since it makes the steps and fetches
 * the saver.
 */
#include "framework/tutorials/TutorialBase.h"

#include "framework/services/IServiceLocator.h"
#include "framework/services/saving/ISavingService.h"

namespace Quillon::Tutorials {

TutorialBase::~TutorialBase() {
    stopCurrenState();
}

void TutorialBase::build(TutorialUiComponentProvider* uiComponentProvider,
                         Services::IServiceLocator& serviceLocator) {
    if (auto* savingService = serviceLocator.GetSingle<Services::Savings::ISavingService>())
        m_BaseDataSaver = &savingService->BaseDataSaver();
    m_TutorialStates = createStates(uiComponentProvider, serviceLocator);
}

bool TutorialBase::IsCompleted() const {
    return m_BaseDataSaver && m_BaseDataSaver->GetBool(m_SaveId(), false);
}

void TutorialBase::Start() {
    m_CurrentIndex = 0;
    setupNextState();
}

void TutorialBase::Stop() {
    stopCurrenState();
}

void TutorialBase::setupNextState() {
    if (m_CurrentIndex < static_cast<int>(m_TutorialStates.size())) {
        m_CurrentState = m_TutorialStates[static_cast<std::size_t>(m_CurrentIndex)].get();
        // Subscribed before Start, so a step that completes inside its own Start still advances.
        m_CurrentState->OnCompleted.Add(*this, &TutorialBase::loadNextState);
        m_CurrentState->Start();
        return;
    }
    // With two steps this is reached at index 2; an empty list gets here straight from Start.
    if (m_BaseDataSaver) m_BaseDataSaver->SetBool(m_SaveId(), true);
}

void TutorialBase::loadNextState() {
    stopCurrenState();
    ++m_CurrentIndex;
    setupNextState();
}

void TutorialBase::stopCurrenState() {
    if (!m_CurrentState) return;
    ITutorialState* state = m_CurrentState;
    // Cleared first, so a nested call during Stop returns early.
    m_CurrentState = nullptr;
    state->OnCompleted.Remove(*this, &TutorialBase::loadNextState);
    state->Stop();
}

}  // namespace Quillon::Tutorials
