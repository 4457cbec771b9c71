/*
 * Swings a value around its start along a fading sine and brings it back. Punch adds a PunchNode
 * to the TweenEngine; the node reads the start value in OnStart, and each Render turns its
 * position into eased progress, asks PunchWave for a multiple of the punch and writes start plus
 * that offset. Offsets count from the stored start, not from the current value, so frames add up
 * no drift.
 */
#include "engine/tween/Punch.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "engine/tween/TweenEngine.h"

namespace Engine::Tweens {

// Multiplies a sine of 2 * vibrato half waves by an amplitude that is 1 up to the first peak and
// then falls in a straight line to 0 at u = 1. With vibrato 10 the first peak is at u = 1 / 40 =
// 0.025 and gives 1; the first backswing, at 0.075, gives -0.925 / 0.975, about -0.95, times the
// elasticity.
float PunchWave(float u, int vibrato, float elasticity) {
    // Negated so that NaN also gives 0. Progress that an overshooting ease pushes out of the range
    // ends here too.
    if (!(u > 0.0f) || u >= 1.0f) return 0.0f;
    const float halfWaves = 2.0f * static_cast<float>(std::max(vibrato, 1));
    const float firstPeak = 1.0f / (2.0f * halfWaves);
    const float amplitude = std::min(1.0f, (1.0f - u) / (1.0f - firstPeak));
    const float wave = std::sin(halfWaves * std::numbers::pi_v<float> * u);
    return amplitude * (wave < 0.0f ? wave * std::clamp(elasticity, 0.0f, 1.0f) : wave);
}

namespace {

template <class T>
class PunchNode final : public TweenNode {
  public:
    PunchNode(std::function<T()> getter, std::function<void(T)> setter, T punch, float duration, int vibrato,
              float elasticity)
        : m_getter(std::move(getter)),
          m_setter(std::move(setter)),
          m_punch(punch),
          m_duration(duration),
          m_vibrato(vibrato),
          m_elasticity(elasticity) {
        ease = Ease::Linear;
    }

    double LoopDuration() const override { return m_duration; }

  protected:
    void OnStart() override { m_from = m_getter ? m_getter() : T{}; }

    void Render(double, double to) override {
        if (!m_setter) return;
        // Without a duration the punch counts as finished and writes its start value.
        const float u = m_duration > 0.0 ? Evaluate(ease, static_cast<float>(to / m_duration)) : 1.0f;
        const float wave = PunchWave(u, m_vibrato, m_elasticity);
        m_setter(wave == 0.0f ? m_from : m_from + m_punch * wave);
    }

  private:
    std::function<T()> m_getter;
    std::function<void(T)> m_setter;
    T m_punch;
    double m_duration;
    int m_vibrato;
    float m_elasticity;
    T m_from{};
};

}  // namespace

template <class T>
Tween Punch(std::type_identity_t<std::function<T()>> getter,
            std::type_identity_t<std::function<void(T)>> setter, T punch, float duration, int vibrato,
            float elasticity) {
    auto node = std::make_unique<PunchNode<T>>(std::move(getter), std::move(setter), punch,
                                               duration > 0.0f ? duration : 0.0f, vibrato, elasticity);
    return Tween(TweenEngine::Instance().Add(std::move(node)));
}

template Tween Punch<float>(std::type_identity_t<std::function<float()>>,
                            std::type_identity_t<std::function<void(float)>>, float, float, int, float);
template Tween Punch<glm::vec2>(std::type_identity_t<std::function<glm::vec2()>>,
                                std::type_identity_t<std::function<void(glm::vec2)>>, glm::vec2, float, int,
                                float);
template Tween Punch<glm::vec3>(std::type_identity_t<std::function<glm::vec3()>>,
                                std::type_identity_t<std::function<void(glm::vec3)>>, glm::vec3, float, int,
                                float);

}  // namespace Engine::Tweens
