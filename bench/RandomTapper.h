#pragma once

#include <cstddef>
#include <random>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace Bench {

// The benchmarks' simple player: once something is tappable it waits `delay` game seconds, then taps
// one of the tappable buttons, drawn from its own seeded generator, so a benchmark plays the same game
// every run. A question that finds nothing tappable starts the wait again.
class RandomTapper {
  public:
    RandomTapper(Engine::EventSystem& events, double delay) : m_events(events), m_delay(delay), m_random(7) {}

    // Asks for the tappable buttons once and taps one if the wait is over.
    void Play() {
        const auto buttons = m_events.TappableButtons();
        if (buttons.empty()) {
            m_tapAt = -1.0;
        } else if (m_tapAt < 0.0) {
            m_tapAt = Engine::Time::time() + m_delay;
        } else if (Engine::Time::time() >= m_tapAt) {
            m_tapAt = -1.0;
            m_events.TapObject(
                buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(m_random)]
                    ->gameObject());
        }
    }

  private:
    Engine::EventSystem& m_events;
    double m_delay;
    std::mt19937 m_random;
    double m_tapAt = -1.0;
};

}  // namespace Bench
