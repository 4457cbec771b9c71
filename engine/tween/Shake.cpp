/*
 * Moves a value in straight lines through random points around its start and back to it. Shake
 * adds a ShakeNode to the TweenEngine; OnStart reads the start value and draws the points,
 * OnRestart draws new ones around the same start, and Render only interpolates between them. Each
 * direction is made from the one before and has to stay a unit vector, as `strength` alone sets
 * the size of a jolt.
 */
#include "engine/tween/Shake.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/TweenEngine.h"

namespace Engine::Tweens {

namespace {

float turn(float randomness) {
    return glm::radians(Random::Range(-randomness, randomness));
}

glm::vec2 firstDirection(glm::vec2) {
    const float angle = glm::radians(Random::Range(0.0f, 360.0f));
    return {std::cos(angle), std::sin(angle)};
}
// Rotates the reversed direction by a random angle, which keeps its length. From (1, 0) the
// reverse is (-1, 0), and a turn of 90 degrees gives (0, -1).
glm::vec2 nextDirection(const glm::vec2& previous, float randomness) {
    const float a = turn(randomness);
    const glm::vec2 back = -previous;
    return {back.x * std::cos(a) - back.y * std::sin(a), back.x * std::sin(a) + back.y * std::cos(a)};
}

// Points within 0.01 of the centre are drawn again, as normalizing them would divide by almost
// nothing. After eight misses the x axis is taken, so the loop is bounded.
glm::vec3 firstDirection(glm::vec3) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const glm::vec3 p = Random::InsideUnitSphere();
        if (glm::dot(p, p) > 1e-4f) return glm::normalize(p);
    }
    return {1.0f, 0.0f, 0.0f};
}
// Tilts the reversed direction by a random angle towards a random perpendicular. `back` and the
// normalized `side` are unit vectors at right angles, so weighting them with cos and sin gives a
// unit vector again.
glm::vec3 nextDirection(const glm::vec3& previous, float randomness) {
    const glm::vec3 back = -previous;
    glm::vec3 side = Random::InsideUnitSphere();
    side -= glm::dot(side, back) * back;
    if (glm::dot(side, side) < 1e-6f) {
        // A draw near the centre or along `back` leaves no usable side. The axis to cross with is
        // picked away from `back`, so the product can't vanish.
        side = glm::cross(back, std::abs(back.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    }
    side = glm::normalize(side);
    const float a = turn(randomness);
    return back * std::cos(a) + side * std::sin(a);
}

template <class T>
class ShakeNode final : public TweenNode {
  public:
    ShakeNode(std::function<T()> getter, std::function<void(T)> setter, float duration, T strength,
              int vibrato, float randomness, bool fadeOut)
        : m_getter(std::move(getter)),
          m_setter(std::move(setter)),
          m_duration(duration),
          m_strength(strength),
          m_jolts(std::max(vibrato, 1)),
          m_randomness(std::clamp(randomness, 0.0f, 180.0f)),
          m_fadeOut(fadeOut) {
        ease = Ease::Linear;
    }

    double LoopDuration() const override { return m_duration; }

  protected:
    void OnStart() override {
        // Read before the points are drawn, since they are stored as start plus offset.
        m_from = m_getter ? m_getter() : T{};
        drawPoints();
    }
    void OnRestart() override { drawPoints(); }

    void Render(double, double to) override {
        if (!m_setter) return;
        const float u = m_duration > 0.0 ? Evaluate(ease, static_cast<float>(to / m_duration)) : 1.0f;
        if (!(u > 0.0f) || u >= 1.0f) {
            m_setter(m_from);
            return;
        }
        // Path: start, each jolt, start again.
        const float segments = static_cast<float>(m_points.size() + 1);
        const float at = u * segments;
        // Ten jolts make 11 segments; u = 0.5 gives 5.5, halfway from m_points[4] to m_points[5].
        // The min is for u just under 1, where the product can round up to 11 and would index past
        // the last point.
        const std::size_t segment = std::min(static_cast<std::size_t>(at), m_points.size());
        const float share = at - static_cast<float>(segment);
        const T& a = segment == 0 ? m_from : m_points[segment - 1];
        const T& b = segment == m_points.size() ? m_from : m_points[segment];
        m_setter(a + (b - a) * share);
    }

  private:
    void drawPoints() {
        m_points.clear();
        T direction = firstDirection(T{});
        for (int i = 0; i < m_jolts; ++i) {
            if (i > 0) direction = nextDirection(direction, m_randomness);
            // Four jolts get 1, 0.75, 0.5 and 0.25 of the strength.
            const float fade =
                m_fadeOut ? static_cast<float>(m_jolts - i) / static_cast<float>(m_jolts) : 1.0f;
            m_points.push_back(m_from + m_strength * direction * fade);
        }
    }

    std::function<T()> m_getter;
    std::function<void(T)> m_setter;
    double m_duration;
    T m_strength;
    int m_jolts;
    float m_randomness;
    bool m_fadeOut;
    T m_from{};
    std::vector<T> m_points;
};

}  // namespace

template <class T>
Tween Shake(std::type_identity_t<std::function<T()>> getter,
            std::type_identity_t<std::function<void(T)>> setter, float duration, T strength, int vibrato,
            float randomness, bool fadeOut) {
    auto node = std::make_unique<ShakeNode<T>>(std::move(getter), std::move(setter),
                                               duration > 0.0f ? duration : 0.0f, strength, vibrato,
                                               randomness, fadeOut);
    return Tween(TweenEngine::Instance().Add(std::move(node)));
}

template Tween Shake<glm::vec2>(std::type_identity_t<std::function<glm::vec2()>>,
                                std::type_identity_t<std::function<void(glm::vec2)>>, float, glm::vec2, int,
                                float, bool);
template Tween Shake<glm::vec3>(std::type_identity_t<std::function<glm::vec3()>>,
                                std::type_identity_t<std::function<void(glm::vec3)>>, float, glm::vec3, int,
                                float, bool);

}  // namespace Engine::Tweens
