/*
 * Draws every number from one shared 64-bit Mersenne Twister, so an extra call anywhere shifts all
 * results that follow it.
 */
#include "engine/core/Random.h"

#include <glm/geometric.hpp>
#include <random>

namespace Engine {

namespace {
std::mt19937_64& generator() {
    static std::mt19937_64 g(20261226);
    return g;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns without drawing, so an empty or reversed range leaves the sequence where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // A real distribution excludes its upper end, so the bound sits one step above 1.0 to make 1.0
    // itself reachable; the min below caps the result.
    std::uniform_real_distribution<double> d(0.0, std::nextafter(1.0, 2.0));
    double t = std::min(d(generator()), 1.0);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

glm::vec2 Random::InsideUnitCircle() {
    // Points of the square outside the circle are drawn again, which keeps the density even but
    // makes the number of draws vary.
    while (true) {
        glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 Random::InsideUnitSphere() {
    while (true) {
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace Engine
