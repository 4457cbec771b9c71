#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Random.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/states/MovingState.h"

namespace Bench {

// Keeps a character walking, one destination after the other, each a random point of the floor square
// of half-size `halfSize` around the origin: every arrival (the character frozen, as its walking state
// leaves it) starts the next walk.
class RandomWalk {
  public:
    RandomWalk(Gameplay::Characters::CharacterBase& character, float halfSize)
        : m_character(character), m_halfSize(halfSize) {}
    RandomWalk(const RandomWalk&) = delete;
    RandomWalk& operator=(const RandomWalk&) = delete;

    static glm::vec3 RandomPoint(float halfSize) {
        return glm::vec3(Engine::Random::Range(-halfSize, halfSize), 0.0f,
                         Engine::Random::Range(-halfSize, halfSize));
    }

    void Next() {
        ++m_walks;
        m_character.MoveToDestination<Gameplay::Characters::MovingState>(RandomPoint(m_halfSize),
                                                                         [this] { Next(); });
    }
    int Walks() const { return m_walks; }

  private:
    Gameplay::Characters::CharacterBase& m_character;
    float m_halfSize;
    int m_walks = 0;
};

}  // namespace Bench
