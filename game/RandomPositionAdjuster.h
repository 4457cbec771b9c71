#pragma once

#include <glm/vec3.hpp>

namespace Gameplay {

// Scatters positions on the ground plane: a random point of the disc of radius `offset` around them.
class RandomPositionAdjuster {
  public:
    static glm::vec3 ApplyRandomOffset(const glm::vec3& initialPosition, float offset);
    static glm::vec3 GenerateRandomOffset(float offset);
};

}  // namespace Gameplay
