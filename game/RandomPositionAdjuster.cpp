/*
 * Moves a position by a random offset within a circle.
 */
#include "game/RandomPositionAdjuster.h"

#include "engine/core/Random.h"

namespace Gameplay {

glm::vec3 RandomPositionAdjuster::ApplyRandomOffset(const glm::vec3& initialPosition, float offset) {
    return initialPosition + GenerateRandomOffset(offset);
}

glm::vec3 RandomPositionAdjuster::GenerateRandomOffset(float offset) {
    const glm::vec2 point = Engine::Random::InsideUnitCircle();
    // The circle's y becomes z, so height stays unchanged; offset is the radius.
    return glm::vec3(point.x * offset, 0.0f, point.y * offset);
}

}  // namespace Gameplay
