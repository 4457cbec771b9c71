#pragma once

#include "framework/popups/Presenter.h"
#include "game/user_interface/info_popups/IWelcomePopupPresenter.h"
#include "game/user_interface/info_popups/WelcomeView.h"

namespace Gameplay::UserInterface::InfoPopups {

// The welcome popup's logic: a tap starts the fade-out; the level's continuation runs when it has ended.
class WelcomePopupPresenter final : public Quillon::Popups::Presenter<WelcomeView>,
                                    public IWelcomePopupPresenter {
  public:
    WelcomePopupPresenter(WelcomeView& view, const Quillon::Services::IServiceLocator& serviceLocator);

    void Setup(const std::string& title, const std::string& text, std::function<void()> onClosed) override;

  private:
    void OnTapButtonClick();
};

}  // namespace Gameplay::UserInterface::InfoPopups
