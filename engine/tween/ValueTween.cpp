/*
 * Builds tweens that move one value through callbacks. To wraps the getter and setter in a node,
 * gives it to the engine and returns a handle by id; from then on the node only reacts to the
 * TweenNode hooks, fixing both ends in OnStart and writing a blend of them in Render. FromTo is
 * the same path with a getter that returns a constant.
 */
#include "engine/tween/ValueTween.h"

#include <memory>
#include <utility>

#include "engine/tween/TweenEngine.h"

namespace Engine::Tweens {

namespace {

template <class T>
T interpolate(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}
glm::quat interpolate(const glm::quat& from, const glm::quat& to, float share) {
    return glm::slerp(from, to, share);
}

template <class T>
T offset(const T& from, const T& by) {
    return from + by;
}
glm::quat offset(const glm::quat& from, const glm::quat& by) {
    // Rotations combine by multiplication, and the order matters: `by` is applied in the frame of
    // `from`.
    return from * by;
}

// A tween from the getter's value at its start to the end value.
template <class T>
class ValueTweenNode final : public TweenNode {
  public:
    ValueTweenNode(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_end(endValue), m_duration(duration) {}

    double LoopDuration() const override { return m_duration; }

  protected:
    void OnStart() override {
        m_from = m_getter ? m_getter() : T{};
        // For a relative tween the end value is an offset, so the real end is known only once the
        // start has been read.
        m_to = relative ? offset(m_from, m_end) : m_end;
    }

    void Render(double, double to) override {
        if (!m_setter) return;
        // A zero duration has no position to divide by, so it counts as finished.
        const float share = m_duration > 0.0 ? Evaluate(ease, static_cast<float>(to / m_duration)) : 1.0f;
        // The ends are written as stored because the blend can miss them by rounding: as floats,
        // 1e8 + (1 - 1e8) * 1 gives 0, not 1.
        if (share == 1.0f) {
            m_setter(m_to);
        } else if (share == 0.0f) {
            m_setter(m_from);
        } else {
            m_setter(interpolate(m_from, m_to, share));
        }
    }

  private:
    std::function<T()> m_getter;
    std::function<void(T)> m_setter;
    T m_end;
    double m_duration;
    T m_from{};
    T m_to{};
};

}  // namespace

template <class T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         T endValue, float duration) {
    // The comparison also turns a negative or NaN duration into 0.
    auto node = std::make_unique<ValueTweenNode<T>>(std::move(getter), std::move(setter), endValue,
                                                    duration > 0.0f ? duration : 0.0f);
    return Tween(TweenEngine::Instance().Add(std::move(node)));
}

template <class T>
Tween FromTo(std::type_identity_t<std::function<void(T)>> setter, T startValue,
             std::type_identity_t<T> endValue, float duration) {
    return To<T>([startValue] { return startValue; }, std::move(setter), endValue, duration);
}

// The templates are defined in this source file, so other files can link only against the types
// instantiated here; a new value type needs its own line below.
#define ENGINE_VALUE_TWEEN(T)                                                     \
    template Tween To<T>(std::type_identity_t<std::function<T()>>,                \
                         std::type_identity_t<std::function<void(T)>>, T, float); \
    template Tween FromTo<T>(std::type_identity_t<std::function<void(T)>>, T, std::type_identity_t<T>, float)

ENGINE_VALUE_TWEEN(float);
ENGINE_VALUE_TWEEN(glm::vec2);
ENGINE_VALUE_TWEEN(glm::vec3);
ENGINE_VALUE_TWEEN(glm::vec4);
ENGINE_VALUE_TWEEN(glm::quat);

#undef ENGINE_VALUE_TWEEN

}  // namespace Engine::Tweens
