#pragma once

#include <functional>

#include "game/TextOutput.h"
#include "game/outcomes/OutcomeNode.h"

namespace Quillon::Services {
class IServiceLocator;
}

namespace Gameplay::Outcomes {

// The executable outcome. Each outcome kind derives it and plays its scene in Implement, invoking the
// final action exactly once when the scene is done, and only when one is given. Start-up hands every
// outcome the service locator (kinds fetch their services when they run) and the title of its event.
class Outcome : public OutcomeNode {
  public:
    const TextOutput& Title() const { return _title; }

  protected:
    virtual void Implement(std::function<void()> finalAction) = 0;

    Quillon::Services::IServiceLocator* _serviceLocator = nullptr;

  private:
    TextOutput _title;
};

}  // namespace Gameplay::Outcomes
