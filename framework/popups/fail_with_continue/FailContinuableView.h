#pragma once

#include <string>
#include <vector>

#include "framework/popups/View.h"

namespace Engine {
class Text;
}

namespace Quillon::Popups {
class RewardButtonView;
}

namespace Quillon::Popups::FailWithContinue {

class Timer;

// The fail-with-continue popup's view: every text on "Title" and below it, the countdown and the
// continue and advert buttons. The countdown starts only once the fade-in has completed.
class FailContinuableView final : public View {
  public:
    Popups::FailWithContinue::Timer* Timer() const { return m_Timer; }
    RewardButtonView* ButtonView() const { return m_ButtonView; }

    // Sets every title text.
    void UpdateDisplay(const std::string& text);

    void SetRefs() override;

  protected:
    void OnEndOpeningAnimation() override;

  private:
    std::vector<Engine::Text*> m_LevelTitles;
    Popups::FailWithContinue::Timer* m_Timer = nullptr;
    RewardButtonView* m_ButtonView = nullptr;
};

}  // namespace Quillon::Popups::FailWithContinue
