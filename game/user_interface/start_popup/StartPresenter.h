#pragma once

#include "framework/popups/Presenter.h"
#include "game/user_interface/start_popup/IStartPresenter.h"
#include "game/user_interface/start_popup/StartView.h"

namespace Gameplay::UserInterface::StartPopup {

// The start popup's logic. A press on play starts the popup's fade-out and raises OnPlayButtonClick in
// the same call, without waiting for the fade.
class StartPresenter final : public Quillon::Popups::Presenter<StartView>, public IStartPresenter {
  public:
    StartPresenter(StartView& view, const Quillon::Services::IServiceLocator& serviceLocator);

    void Setup(int currentLevel,
               Quillon::Services::SessionData::ISessionDataService* sessionDataService) override;

  private:
    void onClick();
};

}  // namespace Gameplay::UserInterface::StartPopup
