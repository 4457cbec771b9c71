#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Quillon::Services {
class IServiceLocator;
}

namespace Gameplay::UserInterface::LevelOutcomes {

// What a level outcome popup shows before its main panel. Show runs the continuation (which fades the
// panel in) when the preview is done; Hide puts the preview away when the popup closes.
class OutcomePopupPreview : public Engine::Component {
  public:
    virtual void Init(const Quillon::Services::IServiceLocator& serviceLocator);
    virtual void Show(std::function<void()> onCompleted) = 0;
    virtual void Hide() = 0;
};

}  // namespace Gameplay::UserInterface::LevelOutcomes
