#pragma once

#include <glm/vec3.hpp>

namespace Engine {

class NavMeshAgent;

// Where an agent sent to a point stands when others may be sent there too or already stand on it: the
// point itself while it is free, otherwise the nearest free spot on rings around it. A spot is free when
// no other agent stands on it (by its position: one switched off while its object is shown, as a
// character standing frozen, counts too) or is on its way to it (by its walk's end), keeping both agents'
// radii apart; a spot counts only where the mesh reaches it in a straight line from
// the point, so a ring never puts anyone behind a wall. Spots on a ring, and the rings, lie a little more
// than one agent's width apart; on each ring the spots nearest the agent come first. With the point and
// every ring taken (or no mesh), the point itself is the answer, and the walk's own stall rule is what is
// left to end it.
class ArrivalSpots {
  public:
    static constexpr int Rings = 5;
    // Added to an agent's width for the distance between spots.
    static constexpr float Gap = 0.2f;

    static glm::vec3 Near(const glm::vec3& point, const NavMeshAgent& agent);
    // Whether `spot` is still free of everyone but `agent`.
    static bool IsFree(const glm::vec3& spot, const NavMeshAgent& agent);
};

}  // namespace Engine
