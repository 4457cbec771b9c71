#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/tutorials/ITutorialState.h"

namespace Quillon::Services {
class IServiceLocator;
}
namespace Quillon::Services::Savings {
class IBaseDataSaver;
}

namespace Quillon::Tutorials {

class TutorialUiComponentProvider;

// A tutorial: ordered steps run one at a time, each starting when the previous one reports completion.
// Once the last step has completed, true is stored under the tutorial's save id and the tutorial counts
// as completed from then on, in this run and the next.
class TutorialBase {
  public:
    virtual ~TutorialBase();
    TutorialBase(const TutorialBase&) = delete;
    TutorialBase& operator=(const TutorialBase&) = delete;

    // Starts again from the first step.
    virtual void Start();
    bool IsCompleted() const;
    // Stops the running step; the tutorial stays where it was.
    void Stop();

  protected:
    TutorialBase() = default;

    // Fetches the data saver and makes the steps. Each concrete tutorial calls it from its constructor,
    // so that its own createStates is the one that runs.
    void build(TutorialUiComponentProvider* uiComponentProvider, Services::IServiceLocator& serviceLocator);

    // The key under which completion is stored.
    virtual std::string m_SaveId() const = 0;
    virtual std::vector<std::unique_ptr<ITutorialState>> createStates(
        TutorialUiComponentProvider* uiComponentProvider, Services::IServiceLocator& serviceLocator) = 0;

  private:
    void setupNextState();
    void loadNextState();
    void stopCurrenState();

    Services::Savings::IBaseDataSaver* m_BaseDataSaver = nullptr;
    std::vector<std::unique_ptr<ITutorialState>> m_TutorialStates;
    int m_CurrentIndex = 0;
    ITutorialState* m_CurrentState = nullptr;
};

}  // namespace Quillon::Tutorials
