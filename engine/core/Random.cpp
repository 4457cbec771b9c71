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

long long Random::LongRange(long long minInclusive, long long maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<long long> d(minInclusive, maxExclusive - 1);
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
    while (true) {
        // One draw per statement: the order of a call's arguments is the compiler's choice, and the same
        // seed must give the same point with every compiler (y is drawn first, as the shipped pictures have
        // it).
        const float y = Range(-1.0f, 1.0f);
        const float x = Range(-1.0f, 1.0f);
        const glm::vec2 p(x, y);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 Random::InsideUnitSphere() {
    while (true) {
        const float z = Range(-1.0f, 1.0f);  // drawn z, y, x: see InsideUnitCircle
        const float y = Range(-1.0f, 1.0f);
        const float x = Range(-1.0f, 1.0f);
        const glm::vec3 p(x, y, z);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace Engine
