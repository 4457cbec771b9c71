#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// The process's one uniform generator (seeded from the command line). Integer ranges exclude the upper
// bound (and an empty range yields its lower bound); real ranges include both bounds.
class Random {
  public:
    static void Seed(std::uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    // The same over 64-bit bounds, for ranges wider than an int holds.
    static long long LongRange(long long minInclusive, long long maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1]
    static glm::vec2 InsideUnitCircle();
    static glm::vec3 InsideUnitSphere();
};

}  // namespace Engine
