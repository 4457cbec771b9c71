#pragma once

#include "framework/tutorials/ITutorialService.h"

namespace Quillon::Services {
class IServiceLocator;
}

namespace Quillon::Tutorials {

class TutorialBase;
class TutorialUiComponentProvider;

// Runs at most one tutorial at a time. No tutorial exists yet: the state hooks are where one would be
// started, and until then they do nothing. The HUD's tutorial objects and the locator it is made with are
// not kept.
class TutorialService final : public ITutorialService {
  public:
    TutorialService(TutorialUiComponentProvider* uiComponentProvider,
                    Services::IServiceLocator& serviceLocator);

    // Stops the running step of the current tutorial, if any, and forgets the tutorial.
    void Reset() override;
    void OnIdleState() override {}
    void OnActiveState() override {}

  private:
    // A completed tutorial is not started again (false); otherwise it becomes current and starts.
    bool tryToStart(TutorialBase* tutorial);

    TutorialBase* m_CurrentTutorial = nullptr;
};

}  // namespace Quillon::Tutorials
