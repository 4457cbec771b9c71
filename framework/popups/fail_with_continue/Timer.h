#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Quillon::Popups::FailWithContinue {

// The fail-with-continue popup's countdown. StartTimer fills "Fade" from 0 to 1 over the authored
// seconds (5 unless authored) and counts down on the display: the count punches at once, then every
// second the next lower number shows and punches, and 0.5 s after 0 OnTimeRunOut is raised (5.5 s after
// the start with 5). Game time counts. Starting again, StopTimer and switching the object off stop the
// count where it is and empty the fill; switching it on shows the full count again.
class Timer final : public Engine::Component {
  public:
    void StartTimer();
    void StopTimer() { resetTimer(); }
    bool IsRunning() const { return m_Coroutine != 0; }

    Engine::Event<> OnTimeRunOut;

    void Fields(Engine::FieldVisitor& f) override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Engine::Routine startCountdown(int seconds);
    void resetTimer();
    void show(int seconds);

    int m_Seconds = 5;
    Engine::Image* m_FadeBackground = nullptr;
    Engine::Text* m_Display = nullptr;
    const Engine::WaitForSeconds m_Delay{1.0f};
    const Engine::WaitForSeconds m_SmallDelay{0.5f};
    // The running routine's id; 0 while none runs.
    int m_Coroutine = 0;
    Engine::Tween m_FadingTween;
};

}  // namespace Quillon::Popups::FailWithContinue
