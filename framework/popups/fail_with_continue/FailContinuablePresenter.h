#pragma once

#include "framework/popups/Presenter.h"
#include "framework/popups/fail_with_continue/FailContinuableView.h"
#include "framework/popups/fail_with_continue/IFailContinuablePresenter.h"

namespace Quillon::Services::Ads {
class IAdsService;
}
namespace Quillon::Services::Levels {
class ILevelService;
}
namespace Quillon::Services::StaticData {
class RewardButtonDataConfig;
}

namespace Quillon::Popups::FailWithContinue {

// The fail-with-continue popup's logic. Opening titles it "Level {0} \n FAILED" with the saved level
// number, shows the advert button as available and listens to the countdown, which starts when the
// fade-in ends. The continue button ("No, thanks"), the end of the countdown and a failed advert fail
// (OnFail, then an instant close); the advert button asks for a rewarded advert, and while one shows
// the popup takes no input and the countdown stops; an advert that pays out continues (OnContinue, then
// a faded close). With no advert to show the button only turns to its unavailable look. Without the
// button configuration (logged at start-up) both buttons still work in their authored look. An
// advert's answer counts only while that advert shows.
class FailContinuablePresenter final : public Presenter<FailContinuableView>,
                                       public IFailContinuablePresenter {
  public:
    static constexpr const char* k_LevelStringFormat = "Level {0} \n FAILED";

    FailContinuablePresenter(FailContinuableView& view, const Services::IServiceLocator& serviceLocator);

    void Open() override;
    void Close(bool closeInstantly) override;

  private:
    void fail();
    void tryToContinueLevel();
    void continueLevel();
    void onAdvertFailed();

    Services::Levels::ILevelService* m_LevelService = nullptr;
    Services::Ads::IAdsService* m_AdsService = nullptr;
    const Services::StaticData::RewardButtonDataConfig* m_ButtonData = nullptr;
    bool m_IsShowingAdvert = false;
};

}  // namespace Quillon::Popups::FailWithContinue
