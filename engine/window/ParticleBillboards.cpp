/*
 * Works out a particle system's billboards afresh on each call, with no state kept between frames.
 * The time since the last play tells which particle numbers are alive; each number, hashed with
 * the object's path, gives the same angle and spread every time, so a particle keeps its course
 * from frame to frame. Age then sets position, size and alpha.
 */
#include "engine/window/ParticleBillboards.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <string>

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::uint64_t pathSeed(const std::string& path) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : path) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

// The top 24 bits fit a float exactly, so the result is at least 0 and below 1.
float unit(std::uint64_t bits) {
    return static_cast<float>(bits >> 40) / static_cast<float>(1ull << 24);
}

}  // namespace

std::vector<Billboard> ParticleBillboards(const ParticleSystem& system, double now) {
    std::vector<Billboard> out;
    if (!system.IsPlaying() || system.Plays().empty()) return out;
    const double elapsed = now - system.Plays().back().time;
    if (elapsed < 0.0) return out;
    const double emitting =
        system.looping ? elapsed : std::min(elapsed, static_cast<double>(system.duration));
    const double rate = system.rateOverTime;
    // Written as a negation so that NaN is refused along with zero and below; the rate is a
    // divisor further down.
    if (!(rate > 0.0)) return out;
    const double lifetime = std::max(1e-3f, system.startLifetime);
    const float cone = std::tan(glm::radians(std::clamp(system.coneAngle, 0.0f, 85.0f)));
    // Bounded, so that a huge rate cannot stall a frame.
    const auto last = static_cast<long long>(std::floor(std::min(emitting * rate, 1e6)));
    // Particle i leaves at i / rate, so numbers whose life is over are skipped: at rate 10,
    // lifetime 2 and 5 seconds elapsed, counting starts at 30.
    const auto first = std::max(0LL, static_cast<long long>(std::ceil((elapsed - lifetime) * rate)));

    const Transform& t = system.transform();
    const glm::vec3 origin = t.Position();
    const glm::vec3 scale = t.LossyScale();
    const float reach = (std::abs(scale.x) + std::abs(scale.y) + std::abs(scale.z)) / 3.0f;
    const std::uint64_t seed = pathSeed(system.gameObject().Path());
    for (long long i = first; i <= last; ++i) {
        const double age = elapsed - static_cast<double>(i) / rate;
        if (age < 0.0 || age >= lifetime) continue;
        const std::uint64_t r = mix(seed ^ mix(static_cast<std::uint64_t>(i)));
        const float angle = unit(r) * glm::two_pi<float>();
        const float spread = (0.35f + 0.65f * unit(mix(r))) * cone;
        const glm::vec3 direction =
            glm::normalize(glm::vec3(std::cos(angle) * spread, 1.0f, std::sin(angle) * spread));
        const float life = static_cast<float>(age / lifetime);
        Billboard b;
        b.position = origin + (direction * system.startSpeed * static_cast<float>(age) +
                               glm::vec3(0.0f, 0.3f, 0.0f) * life * life) *
                                  reach;
        b.size = system.startSize * (0.7f + 0.6f * life) * reach;
        b.color = system.startColor;
        // Alpha rises over the first eighth of life while the second factor falls throughout: life
        // 0.0625 gives 0.5 * 0.9375, about 0.47.
        b.color.a *= std::min(1.0f, life * 8.0f) * (1.0f - life);
        out.push_back(b);
    }
    return out;
}

}  // namespace Engine
