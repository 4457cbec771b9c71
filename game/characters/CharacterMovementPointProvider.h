#pragma once

#include <glm/vec3.hpp>
#include <vector>

namespace Engine {
class Transform;
}

namespace Gameplay::Characters {

// The active level's roaming points, handed out as a bag without repeats: every point once, in random
// order, before any repeats. The points are shared by every instance (the level sets them at each load;
// characters draw from them), and a new set starts a new cycle.
class CharacterMovementPointProvider {
  public:
    static void SetupPoints(const std::vector<Engine::Transform*>& movementPoints);
    // The world position of the next point of the cycle; the origin when there are no points.
    static glm::vec3 GetRandomMovementPoint();
    // The same draw; with no points it logs "There are no roaming points to walk to" and returns false,
    // leaving `point` as it was.
    static bool TryGetRandomMovementPoint(glm::vec3& point);
    static bool HasPoints() { return !_movementPoints.empty(); }

  private:
    inline static std::vector<Engine::Transform*> _movementPoints;
    inline static std::vector<Engine::Transform*> _availableMovementPoints;
};

}  // namespace Gameplay::Characters
