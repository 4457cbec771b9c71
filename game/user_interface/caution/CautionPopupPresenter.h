#pragma once

#include <array>
#include <string>

#include "framework/popups/Presenter.h"
#include "game/user_interface/caution/CautionPopupView.h"
#include "game/user_interface/caution/ICautionPopupPresenter.h"

namespace Quillon::Services::Collectables {
class ICollectableWallet;
}

namespace Gameplay::UserInterface::Caution {

// The caution popup's logic. Each opening lists every wallet at or below zero, the budget's row first,
// whichever of them asked for the caution; happiness always reads "0" there. A tap starts the fade-out;
// the level's continuation runs when it has ended.
class CautionPopupPresenter final : public Quillon::Popups::Presenter<CautionPopupView>,
                                    public ICautionPopupPresenter {
  public:
    CautionPopupPresenter(CautionPopupView& view, const Quillon::Services::IServiceLocator& serviceLocator);

    void Open() override;
    void Close(bool closeInstantly) override;
    void Init(std::function<void()> onClosed) override;

  private:
    void OnTapButtonClick();
    static std::string GetText(const Quillon::Services::Collectables::ICollectableWallet& wallet);

    std::array<Quillon::Services::Collectables::ICollectableWallet*, 2> _wallets{};
};

}  // namespace Gameplay::UserInterface::Caution
