#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/navigation/CrowdParameters.h"
#include "engine/scene/Component.h"

namespace Engine {

// Walks its object over the navigation mesh as a member of the crowd (see NavMesh). Enabling it places it
// on the nearest point of the mesh and moves its object there; while enabled, the crowd moves the object
// (and, with `updateRotation`, turns it toward where it walks), and moving the object from code puts the
// agent there. Disabled, it leaves the crowd and its object is left alone.
//
// A walk: SetDestination asks for a path, which stays pending until the crowd's next step. The agent
// arrives when the path's end is within `stoppingDistance` (or a few centimetres): it stops at once, with
// no path, a remaining distance of 0 (at the very end when `stoppingDistance` is 0) and a velocity of
// exactly zero. A walk that makes no headway for two seconds (blocked by a crowd, or its end unreachable)
// ends the same way where the agent stands, so nobody waits for ever. A destination with no mesh nearby
// ends the walk at once.
//
// The avoidance priority (lower is more important) may be set at any time, enabled or not; the crowd
// avoids every agent alike, so it is kept for the callers. `obstacleAvoidance` is how carefully the agent
// steers around the others (see CrowdParameters.h); changing it, like the speed or the size, takes effect
// at the crowd's next step.
class NavMeshAgent final : public Component {
  public:
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    int avoidancePriority = 50;
    bool updateRotation = true;
    ObstacleAvoidance obstacleAvoidance = ObstacleAvoidance::Low;

    ~NavMeshAgent() override;

    bool SetDestination(const glm::vec3& target);
    // The end of the current or last walk: the point of the mesh nearest to what was asked.
    glm::vec3 destination() const { return m_destination; }
    bool pathPending() const;
    bool hasPath() const;
    // Along the path to its end; the straight distance while the path is pending; 0 with no path.
    float remainingDistance() const;
    // Exactly zero with no path.
    glm::vec3 velocity() const;
    bool isOnNavMesh() const { return m_crowdIndex >= 0; }
    // Whether the last walk ended by making no headway rather than by arriving.
    bool walkStalled() const { return m_walkStalled; }
    // Stops the walk where the agent stands.
    void ResetPath();
    // Moves the agent to the mesh point nearest to `position`, ending its walk.
    bool Warp(const glm::vec3& position);

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // NavWorld plumbing.
    bool Place(bool reportFailure);
    void Unplace();
    void BeforeStep();
    void AfterStep(float deltaTime);

  private:
    void pushParameters();
    void stop(bool snapToEnd);
    float pathLength() const;
    void turnToward(const glm::vec3& velocity, float deltaTime);

    int m_crowdIndex = -1;
    bool m_registered = false;
    glm::vec3 m_destination{0.0f};
    glm::vec3 m_written{0.0f};
    // The world rotation the agent last gave its object, and its heading in degrees.
    glm::quat m_turnedTo{1.0f, 0.0f, 0.0f, 0.0f};
    float m_heading = 0.0f;
    bool m_headingSet = false;
    float m_bestRemaining = 0.0f;
    float m_stalled = 0.0f;
    bool m_walkStalled = false;
    float m_remaining = 0.0f;
    float m_pushedSpeed = -1.0f;
    float m_pushedAcceleration = -1.0f;
    float m_pushedRadius = -1.0f;
    float m_pushedHeight = -1.0f;
    ObstacleAvoidance m_pushedAvoidance = ObstacleAvoidance::Low;
};

}  // namespace Engine
