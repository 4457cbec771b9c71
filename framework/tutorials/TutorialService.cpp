/*
 * Tracks the current tutorial through a pointer it never deletes: tryToStart sets it before
 * starting the tutorial, and Reset clears it after stopping the running step.
 */
#include "framework/tutorials/TutorialService.h"

#include "framework/tutorials/TutorialBase.h"

namespace Quillon::Tutorials {

TutorialService::TutorialService(TutorialUiComponentProvider*, Services::IServiceLocator&) {}

void TutorialService::Reset() {
    if (!m_CurrentTutorial) return;
    m_CurrentTutorial->Stop();
    m_CurrentTutorial = nullptr;
}

bool TutorialService::tryToStart(TutorialBase* tutorial) {
    if (!tutorial || tutorial->IsCompleted()) return false;
    m_CurrentTutorial = tutorial;
    m_CurrentTutorial->Start();
    return true;
}

}  // namespace Quillon::Tutorials
