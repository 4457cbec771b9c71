#pragma once

#include "framework/popups/Popup.h"
#include "framework/popups/fail_with_continue/FailContinuableView.h"

namespace Quillon::Popups::FailWithContinue {

class IFailContinuablePresenter;

// The popup that offers one way back after a failed level: a countdown and a rewarded advert. Only the
// fail-with-continue state opens it, and that state is not among the machine's.
class PopupFailContinuable final : public Popup<FailContinuableView> {
  public:
    IFailContinuablePresenter* Presenter() const { return m_Presenter; }

  protected:
    std::unique_ptr<Popups::Presenter<FailContinuableView>> getPresenter(
        const Services::IServiceLocator& serviceLocator) override;

  private:
    IFailContinuablePresenter* m_Presenter = nullptr;
};

}  // namespace Quillon::Popups::FailWithContinue
