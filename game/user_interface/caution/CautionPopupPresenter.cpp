/*
 * Lists the wallets that have run out and turns a tap into an animated close. The constructor
 * looks the two wallets up once, while Open reads their amounts anew, so the rows match the
 * balances at that moment. The callback given to Init is kept by the view, not here.
 */
#include "game/user_interface/caution/CautionPopupPresenter.h"

#include "framework/extensions/ButtonExtension.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "game/user_interface/info_popups/ResourceInfoBlock.h"

namespace Gameplay::UserInterface::Caution {

using Quillon::Services::Collectables::eResource;
using Quillon::Services::Collectables::ICollectableService;
using Quillon::Services::Collectables::ICollectableWallet;

CautionPopupPresenter::CautionPopupPresenter(CautionPopupView& view,
                                             const Quillon::Services::IServiceLocator& serviceLocator)
    : Presenter<CautionPopupView>(view, serviceLocator) {
    Quillon::Extensions::ButtonExtension::Set(view.TapButton(), this,
                                              &CautionPopupPresenter::OnTapButtonClick);
    if (auto* collectables = serviceLocator.GetSingle<ICollectableService>()) {
        // Without the service both entries stay null, and Open skips them.
        _wallets = {collectables->GetWallet(eResource::EventBudget),
                    collectables->GetWallet(eResource::Happiness)};
    }
}

void CautionPopupPresenter::Open() {
    // Rows from an earlier opening would otherwise stay visible after their wallet had recovered.
    _view.HideAll();
    for (ICollectableWallet* wallet : _wallets) {
        if (!wallet || wallet->Amount() > 0) continue;
        if (auto* block = _view.GetResourceBlock(wallet->CollectableType())) block->Show(GetText(*wallet));
    }
    Presenter::Open();
}

void CautionPopupPresenter::Close(bool closeInstantly) {
    Presenter::Close(closeInstantly);
}

void CautionPopupPresenter::Init(std::function<void()> onClosed) {
    _view.Init(std::move(onClosed));
}

void CautionPopupPresenter::OnTapButtonClick() {
    // An animated close is the kind after which the view runs its callback.
    Close(false);
}

std::string CautionPopupPresenter::GetText(const ICollectableWallet& wallet) {
    // A budget of -20 reads "-20", while happiness has a fixed text.
    if (wallet.CollectableType() == eResource::Happiness) return "0";
    return std::to_string(wallet.Amount());
}

}  // namespace Gameplay::UserInterface::Caution
