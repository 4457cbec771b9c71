#pragma once

#include <cstdint>
#include <random>

namespace Engine {
class EventSystem;
}

namespace App {

// Plays like a person: whenever something can be tapped, it reads for a moment (0.4 to 1.2 s of game
// time), then taps one of the tappable buttons at random, through the UI event system like a finger. Its
// choices come from a generator of its own, seeded like the game, so autoplay never shifts the game's draws.
class Autoplayer {
  public:
    explicit Autoplayer(std::uint64_t seed) : m_random(seed) {}

    void Update(double now, Engine::EventSystem& events);

  private:
    std::mt19937_64 m_random;
    double m_tapAt = -1.0;  // when the next tap is due; negative while nothing can be tapped
};

}  // namespace App
