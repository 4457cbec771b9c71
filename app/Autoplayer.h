#pragma once

#include <cstdint>
#include <random>

#include "app/AutoplayPolicy.h"

namespace Engine {
class EventSystem;
class Scene;
}  // namespace Engine

namespace App {

// Plays like a person: whenever something can be tapped, it reads for a moment (0.4 to 1.2 s of game
// time), then taps one of the tappable buttons through the UI event system like a finger. Among the event
// popup's answers its policy picks (AutoplayPolicy.h); any other button, and every button under the
// random policy, is a random one of those tappable. Its choices come from a generator of its own, seeded
// like the game, so autoplay never shifts the game's draws.
class Autoplayer {
  public:
    Autoplayer(std::uint64_t seed, AutoplayPolicy policy, const Engine::Scene& scene)
        : m_random(seed), m_policy(policy), m_scene(scene) {}

    void Update(double now, Engine::EventSystem& events);

  private:
    PlayState playState() const;

    std::mt19937_64 m_random;
    AutoplayPolicy m_policy;
    const Engine::Scene& m_scene;
    double m_tapAt = -1.0;  // when the next tap is due; negative while nothing can be tapped
};

}  // namespace App
