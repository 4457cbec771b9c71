/*
 * Counts down in a coroutine while a separate tween fills the background over the same number of
 * seconds. StartTimer, StopTimer and OnDisable all pass through resetTimer, which is what keeps at
 * most one routine and one fill alive.
 */
#include "framework/popups/fail_with_continue/Timer.h"

#include <glm/vec3.hpp>
#include <string>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/extensions/ActiveChildExtension.h"
#include "framework/extensions/FindingChildExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Popups::FailWithContinue::Timer);

namespace Quillon::Popups::FailWithContinue {

void Timer::Fields(Engine::FieldVisitor& f) {
    f.Field("m_Seconds", m_Seconds);
}

void Timer::OnValidate() {
    m_FadeBackground = Extensions::FindingChildExtension::FindDeepChild<Engine::Image>(transform(), "Fade");
    m_Display = Extensions::FindInActiveChildren<Engine::Text>(gameObject());
}

void Timer::OnEnable() {
    show(m_Seconds);
}

void Timer::OnDisable() {
    resetTimer();
}

void Timer::StartTimer() {
    resetTimer();
    if (m_FadeBackground)
        m_FadingTween = Engine::Tweens::FillAmount(*m_FadeBackground, 1.0f, static_cast<float>(m_Seconds))
                            .SetEase(Engine::Ease::Linear);
    // The routine always waits before it ends, so its id is kept before it can clear it.
    m_Coroutine = StartCoroutine(startCountdown(m_Seconds));
}

// The number punches before the end test, so 0 gets its punch too. With 2 seconds, the punches
// come at 0 s (2), 1 s (1) and 2 s (0), and the event at 2.5 s; a count of 0 or less goes straight
// to the last half second.
Engine::Routine Timer::startCountdown(int seconds) {
    int n = seconds;
    while (true) {
        if (m_Display)
            Engine::Tweens::PunchScale(m_Display->transform(), glm::vec3(0.025f, 0.025f, 0.0f), 0.5f, 2,
                                       1.0f);
        if (n <= 0) break;
        co_await m_Delay;
        --n;
        show(n);
    }
    co_await m_SmallDelay;
    // Cleared before the event, because a listener may call StopTimer, which would otherwise stop
    // the very routine that is raising it.
    m_Coroutine = 0;
    OnTimeRunOut.Invoke();
}

void Timer::resetTimer() {
    if (m_Coroutine > 0) StopCoroutine(m_Coroutine);
    m_Coroutine = 0;
    // The tween ends before the fill is emptied, so it cannot write over the 0.
    m_FadingTween.Kill();
    if (m_FadeBackground) m_FadeBackground->SetFillAmount(0.0f);
}

void Timer::show(int seconds) {
    if (m_Display) m_Display->text = std::to_string(seconds);
}

}  // namespace Quillon::Popups::FailWithContinue
