/*
 * Drives the popup from opening to its single outcome. The constructor wires both buttons once,
 * and each Open refreshes the title and starts listening to the view's timer. A decline, a run-out
 * countdown and a failed advert all meet in fail, while a paid advert ends in continueLevel. The
 * flag m_IsShowingAdvert ties the paths together, deciding whether a tap may request an advert and
 * whether an advert's answer still counts.
 */
#include "framework/popups/fail_with_continue/FailContinuablePresenter.h"

#include "engine/core/Log.h"
#include "framework/extensions/StringExtension.h"
#include "framework/popups/RewardButtonView.h"
#include "framework/popups/fail_with_continue/Timer.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/ads/IAdsService.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "framework/services/static_data/PopupDataConfig.h"
#include "framework/services/static_data/RewardButtonDataConfig.h"

namespace Quillon::Popups::FailWithContinue {

using Services::StaticData::RewardButtonType;

FailContinuablePresenter::FailContinuablePresenter(FailContinuableView& view,
                                                   const Services::IServiceLocator& serviceLocator)
    : Presenter<FailContinuableView>(view, serviceLocator),
      m_LevelService(serviceLocator.GetSingle<Services::Levels::ILevelService>()),
      m_AdsService(serviceLocator.GetSingle<Services::Ads::IAdsService>()) {
    // Either the service or its popup data may be missing; m_ButtonData then stays null, and later
    // calls skip the availability look.
    auto* staticData = serviceLocator.GetSingle<Services::StaticData::IGameStaticDataService>();
    if (const auto* popupData = staticData ? staticData->PopupData() : nullptr)
        m_ButtonData = popupData->RewardButtonDataProvider().GetConfig(RewardButtonType::FailWithContinue);
    RewardButtonView* buttons = _view.ButtonView();
    if (!buttons) {
        Engine::Log::Error("The fail-with-continue popup has no continue and advert buttons!");
        return;
    }
    buttons->Init(m_ButtonData).BindButtons([this] { fail(); }, [this] { tryToContinueLevel(); });
}

void FailContinuablePresenter::Open() {
    const int level = m_LevelService ? m_LevelService->CurrentLevel() : 0;
    // The title is set before the view opens, so the fade-in already shows it; level 7 gives
    // "Level 7 \n FAILED", and without a level service the number is 0.
    _view.UpdateDisplay(Extensions::StringExtension::Formatted(k_LevelStringFormat, level));
    m_IsShowingAdvert = false;
    Presenter::Open();
    if (m_ButtonData && _view.ButtonView()) _view.ButtonView()->UpdateButtonState(true);
    if (Timer* timer = _view.Timer()) {
        // Removing before adding keeps one subscription even when Open is called again without a
        // Close between, so a run-out countdown calls fail once.
        timer->OnTimeRunOut.Remove(*this, &FailContinuablePresenter::fail);
        timer->OnTimeRunOut.Add(*this, &FailContinuablePresenter::fail);
    }
}

void FailContinuablePresenter::Close(bool closeInstantly) {
    Presenter::Close(closeInstantly);
    if (Timer* timer = _view.Timer()) timer->OnTimeRunOut.Remove(*this, &FailContinuablePresenter::fail);
}

void FailContinuablePresenter::fail() {
    // Clearing the flag first makes any advert answer that arrives later do nothing.
    m_IsShowingAdvert = false;
    if (Timer* timer = _view.Timer()) timer->StopTimer();
    OnFail.Invoke();
    Close(true);
}

void FailContinuablePresenter::tryToContinueLevel() {
    if (m_IsShowingAdvert) return;
    // Set before the request, so that an answer given during the call itself already counts.
    m_IsShowingAdvert = true;
    if (m_AdsService &&
        m_AdsService->TryShowRewarded([this] { continueLevel(); }, [this] { onAdvertFailed(); })) {
        _view.SetInteractable(false);
        if (Timer* timer = _view.Timer()) timer->StopTimer();
        return;
    }
    // No advert started, so the flag is released for another tap; the countdown was not stopped
    // and goes on.
    m_IsShowingAdvert = false;
    if (m_ButtonData && _view.ButtonView()) _view.ButtonView()->UpdateButtonState(false);
}

void FailContinuablePresenter::continueLevel() {
    if (!m_IsShowingAdvert) return;
    m_IsShowingAdvert = false;
    OnContinue.Invoke();
    Close(false);
}

void FailContinuablePresenter::onAdvertFailed() {
    if (m_IsShowingAdvert) fail();
}

}  // namespace Quillon::Popups::FailWithContinue
