#pragma once

#include "engine/core/Event.h"

namespace Quillon::Services::SessionData {
class ISessionDataService;
}

namespace Gameplay::UserInterface::StartPopup {

// What the idle state sees of the start popup: the press of its play button.
class IStartPresenter {
  public:
    virtual ~IStartPresenter() = default;

    Engine::Event<> OnPlayButtonClick;

    // Called before every opening with the saved level number and the session data; it prepares nothing.
    virtual void Setup(int currentLevel,
                       Quillon::Services::SessionData::ISessionDataService* sessionDataService) = 0;
};

}  // namespace Gameplay::UserInterface::StartPopup
