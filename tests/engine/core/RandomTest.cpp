#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

// A point inside the unit circle or sphere is drawn coordinate by coordinate, the last first, so one seed
// gives the same point whichever compiler built the game (arguments of one call are evaluated in an order
// each compiler picks). The draws are replayed by hand from the same seed and must meet the point.
TEST(Random, APointInsideTheUnitCircleOrSphereDrawsItsCoordinatesLastFirst) {
    for (std::uint64_t seed : {1u, 2u, 7u, 42u, 20261226u}) {
        SCOPED_TRACE(seed);
        Engine::Random::Seed(seed);
        const glm::vec2 circle = Engine::Random::InsideUnitCircle();
        Engine::Random::Seed(seed);
        glm::vec2 expected;
        do {
            expected.y = Engine::Random::Range(-1.0f, 1.0f);
            expected.x = Engine::Random::Range(-1.0f, 1.0f);
        } while (glm::dot(expected, expected) > 1.0f);
        EXPECT_EQ(circle, expected);

        Engine::Random::Seed(seed);
        const glm::vec3 sphere = Engine::Random::InsideUnitSphere();
        Engine::Random::Seed(seed);
        glm::vec3 expected3;
        do {
            expected3.z = Engine::Random::Range(-1.0f, 1.0f);
            expected3.y = Engine::Random::Range(-1.0f, 1.0f);
            expected3.x = Engine::Random::Range(-1.0f, 1.0f);
        } while (glm::dot(expected3, expected3) > 1.0f);
        EXPECT_EQ(sphere, expected3);
    }
}

}  // namespace
