/*
 * Walks an object through one crowd slot, `m_crowdIndex`, which Place takes and Unplace gives
 * back; a negative index means there is no crowd agent to read. BeforeStep has to run ahead of the
 * crowd's step: it takes up moves made from code and settles the parameters for that step.
 * AfterStep has to follow it: it measures what is left of the path, ends the walk on arrival,
 * failure or stall, and then writes position and heading to the object. `m_written` links the two,
 * telling the crowd's own moves from those made by other code.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/navigation/CrowdParameters.h"
#include "engine/navigation/NavWorld.h"
#include "engine/scene/GameObject.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::NavMeshAgent);

namespace Engine {

namespace {

// How far from the mesh an agent may be placed, and a destination may lie.
constexpr float PlaceExtent[3] = {3.0f, 3.0f, 3.0f};
// Reaches to each side of the point, not full widths: the search box is 20 units wide and 10 high.
constexpr float DestinationExtent[3] = {10.0f, 5.0f, 10.0f};
// The end of a path counts as reached this close, and the agent is put on it.
constexpr float ArrivalTolerance = 0.1f;
// A walk whose remaining distance shrinks by less than StallProgress in StallSeconds ends.
constexpr float StallProgress = 0.05f;
constexpr float StallSeconds = 2.0f;
// Below this speed an agent keeps its heading.
constexpr float TurningSpeed = 0.1f;
// A heading this close (degrees) to where the agent walks is kept as it is.
constexpr float SameHeading = 0.01f;
// Moving the object by more than this from code puts the agent there.
constexpr float MovedFromCode = 1e-3f;

glm::vec3 toVec(const float* v) {
    return glm::vec3(v[0], v[1], v[2]);
}

// The states between a request and a usable path. Failed is not among them, so AfterStep can see
// it and end the walk.
bool pending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Brings an angle into -180 up to but not including 180, so a turn takes the short way round. From
// 170 to -170 the difference is -340: adding 180 gives -160, lifted to 200, and the result is 20.
// The lift is needed because fmod keeps the sign of its input.
float wrapDegrees(float degrees) {
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees - 180.0f;
}

}  // namespace

// Leaves the crowd first, while the index still names this agent's slot. Forget undoes the Know of
// OnEnable, which OnDisable leaves standing, so a disabled agent stays known until it is
// destroyed.
NavMeshAgent::~NavMeshAgent() {
    Unplace();
    if (m_registered) NavWorld::Instance().Unregister(*this);
    NavWorld::Instance().Forget(*this);
}

void NavMeshAgent::Fields(FieldVisitor& f) {
    f.Field("speed", speed);
    f.Field("acceleration", acceleration);
    f.Field("angularSpeed", angularSpeed);
    f.Field("stoppingDistance", stoppingDistance);
    f.Field("radius", radius);
    f.Field("height", height);
    f.Field("avoidancePriority", avoidancePriority);
    f.Field("updateRotation", updateRotation);
    Bind(f, "obstacleAvoidance", obstacleAvoidance);
}

void NavMeshAgent::OnEnable() {
    // Set before Place and whatever Place returns: an agent too far from the mesh is still
    // registered, and Warp can place it later.
    m_registered = true;
    NavWorld::Instance().Register(*this);
    NavWorld::Instance().Know(*this);
    Place(true);
}

void NavMeshAgent::OnDisable() {
    Unplace();
    m_registered = false;
    NavWorld::Instance().Unregister(*this);
}

bool NavMeshAgent::Place(bool reportFailure) {
    // Gives up any slot already held, so placing again never leaves a second agent behind in the
    // crowd. This also drops the walk; a caller that wants it to go on must ask for it again, as
    // BeforeStep does.
    Unplace();
    NavWorld& world = NavWorld::Instance();
    if (!world.Crowd()) return false;
    const glm::vec3 position = transform().Position();
    dtPolyRef ref = 0;
    glm::vec3 nearest(0.0f);
    // Finding nothing in the box is not a failed status but a zero `ref`, so both are tested.
    if (dtStatusFailed(
            world.Query()->findNearestPoly(&position.x, PlaceExtent, &world.Filter(), &ref, &nearest.x)) ||
        ref == 0) {
        if (reportFailure)
            Log::Error("The navigation agent of " + gameObject().Path() +
                       " is too far from the navigation mesh");
        return false;
    }
    const dtCrowdAgentParams params = CrowdParameters::ForAgent(*this);
    const int index = world.Crowd()->addAgent(&nearest.x, &params);
    if (index < 0) {
        Log::Error("The navigation crowd is full: the agent of " + gameObject().Path() +
                   " stays off the mesh");
        return false;
    }
    m_crowdIndex = index;
    // Remembers what ForAgent has just been given, so that pushParameters stays idle until a field
    // changes.
    m_pushedSpeed = speed;
    m_pushedAcceleration = acceleration;
    m_pushedRadius = radius;
    m_pushedHeight = height;
    m_pushedAvoidance = obstacleAvoidance;
    m_remaining = 0.0f;
    transform().SetPosition(nearest);
    // Read back from the transform rather than taken from `nearest`, since BeforeStep compares
    // with what the transform reports.
    m_written = transform().Position();
    return true;
}

void NavMeshAgent::Unplace() {
    if (m_crowdIndex < 0) return;
    // The crowd may already be gone; the index is cleared all the same.
    if (dtCrowd* crowd = NavWorld::Instance().Crowd()) crowd->removeAgent(m_crowdIndex);
    m_crowdIndex = -1;
    m_remaining = 0.0f;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!isOnNavMesh()) return false;
    NavWorld& world = NavWorld::Instance();
    dtPolyRef ref = 0;
    glm::vec3 nearest(0.0f);
    if (dtStatusFailed(world.Query()->findNearestPoly(&target.x, DestinationExtent, &world.Filter(), &ref,
                                                      &nearest.x)) ||
        ref == 0) {
        // Keeps the point as asked, there being no mesh point to put in its place, and ends any
        // walk under way.
        m_destination = target;
        stop(false);
        return false;
    }
    // Must be worked out before `m_destination` is overwritten. A caller that repeats the same
    // destination every frame would otherwise restart the stall clock each time, and a blocked
    // walk would never end.
    const bool sameWalk = (pathPending() || hasPath()) && glm::distance(nearest, m_destination) < 0.01f;
    if (!world.Crowd()->requestMoveTarget(m_crowdIndex, ref, &nearest.x)) return false;
    m_destination = nearest;
    if (!sameWalk) {
        // Infinity makes the first measured distance count as progress, whatever its length.
        m_bestRemaining = std::numeric_limits<float>::infinity();
        m_stalled = 0.0f;
        m_walkStalled = false;
    }
    return true;
}

bool NavMeshAgent::pathPending() const {
    if (!isOnNavMesh()) return false;
    return pending(NavWorld::Instance().Crowd()->getAgent(m_crowdIndex)->targetState);
}

bool NavMeshAgent::hasPath() const {
    if (!isOnNavMesh()) return false;
    return NavWorld::Instance().Crowd()->getAgent(m_crowdIndex)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float NavMeshAgent::remainingDistance() const {
    // Pending comes first because `m_remaining` is not measured until the path is valid, and until
    // then may belong to the walk before.
    if (pathPending()) return glm::distance(transform().Position(), m_destination);
    return hasPath() ? m_remaining : 0.0f;
}

glm::vec3 NavMeshAgent::velocity() const {
    if (!hasPath()) return glm::vec3(0.0f);
    return toVec(NavWorld::Instance().Crowd()->getAgent(m_crowdIndex)->vel);
}

void NavMeshAgent::ResetPath() {
    if (isOnNavMesh()) stop(false);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    transform().SetPosition(position);
    m_written = position;
    // A disabled agent only has its object moved; OnEnable will place it from there.
    if (!m_registered) return false;
    return Place(true);
}

// Adds up the corners the crowd has ready, then a straight line to the end if they stop short of
// it. On a long winding path the result is therefore an estimate that can be too small. Needs a
// placed agent.
float NavMeshAgent::pathLength() const {
    const dtCrowdAgent* ag = NavWorld::Instance().Crowd()->getAgent(m_crowdIndex);
    const glm::vec3 end = toVec(ag->corridor.getTarget());
    glm::vec3 from = toVec(ag->npos);
    float length = 0.0f;
    bool reachedEnd = false;
    for (int i = 0; i < ag->ncorners; ++i) {
        const glm::vec3 corner = toVec(&ag->cornerVerts[static_cast<std::size_t>(i) * 3]);
        length += glm::distance(from, corner);
        from = corner;
        if (ag->cornerFlags[i] & DT_STRAIGHTPATH_END) reachedEnd = true;
    }
    if (!reachedEnd) length += glm::distance(from, end);
    return length;
}

void NavMeshAgent::stop(bool snapToEnd) {
    dtCrowd* crowd = NavWorld::Instance().Crowd();
    dtCrowdAgent* ag = crowd->getEditableAgent(m_crowdIndex);
    // Moves agent and corridor to the end together; the corridor would otherwise still start from
    // the old position. The end is copied out first because reset rewrites the corridor it comes
    // from.
    if (snapToEnd && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        float end[3];
        dtVcopy(end, ag->corridor.getTarget());
        const dtPolyRef last = ag->corridor.getLastPoly();
        dtVcopy(ag->npos, end);
        ag->corridor.reset(last, end);
    }
    crowd->resetMoveTarget(m_crowdIndex);
    // Clearing the target does not clear the velocity, and the crowd would let the agent coast on
    // while it slows down.
    dtVset(ag->vel, 0.0f, 0.0f, 0.0f);
    dtVset(ag->nvel, 0.0f, 0.0f, 0.0f);
    dtVset(ag->dvel, 0.0f, 0.0f, 0.0f);
    ag->desiredSpeed = 0.0f;
    m_remaining = 0.0f;
}

void NavMeshAgent::pushParameters() {
    // Compares the authored fields, not the crowd's copy, whose flags BeforeStep changes from step
    // to step.
    if (speed == m_pushedSpeed && acceleration == m_pushedAcceleration && radius == m_pushedRadius &&
        height == m_pushedHeight && obstacleAvoidance == m_pushedAvoidance)
        return;
    dtCrowd* crowd = NavWorld::Instance().Crowd();
    const dtCrowdAgentParams params = CrowdParameters::ForAgent(*this);
    crowd->updateAgentParameters(m_crowdIndex, &params);
    m_pushedSpeed = speed;
    m_pushedAcceleration = acceleration;
    m_pushedRadius = radius;
    m_pushedHeight = height;
    m_pushedAvoidance = obstacleAvoidance;
}

void NavMeshAgent::BeforeStep() {
    if (!isOnNavMesh()) return;
    if (glm::distance(transform().Position(), m_written) > MovedFromCode) {
        // Read before Place, since the new crowd agent starts without a path.
        const bool walking = pathPending() || hasPath();
        const glm::vec3 destination = m_destination;
        if (!Place(true)) return;
        if (walking) SetDestination(destination);
    }
    // Comes before the flags are chosen below: ForAgent sets them afresh and would undo that
    // choice.
    pushParameters();
    dtCrowd* crowd = NavWorld::Instance().Crowd();
    const dtCrowdAgent* ag = crowd->getAgent(m_crowdIndex);
    dtCrowdAgentParams params = ag->params;
    const bool somethingNear = CrowdParameters::SomethingToAvoid(*crowd, *ag);
    const bool endInSight = ag->ncorners > 0 && (ag->cornerFlags[0] & DT_STRAIGHTPATH_END) != 0;
    const bool kept = CrowdParameters::KeepDistance(params, hasPath(), m_remaining, radius);
    const bool avoided = CrowdParameters::AvoidNow(params, obstacleAvoidance, somethingNear);
    // ShortcutNow stands first so that it runs every time; behind `avoided ||` it would be skipped
    // whenever that was true.
    if (CrowdParameters::ShortcutNow(params, endInSight) || avoided || kept)
        crowd->updateAgentParameters(m_crowdIndex, &params);
}

void NavMeshAgent::AfterStep(float deltaTime) {
    if (!isOnNavMesh()) return;
    dtCrowdAgent* ag = NavWorld::Instance().Crowd()->getEditableAgent(m_crowdIndex);
    if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        stop(false);
    } else if (ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        m_remaining = pathLength();
        // The tolerance is the least arrival distance: a `stoppingDistance` of 0 arrives at 0.1
        // and is put on the end, while one of 1.5 stops where it stands.
        if (m_remaining <= std::max(stoppingDistance, ArrivalTolerance)) {
            stop(stoppingDistance <= ArrivalTolerance);
        } else if (m_remaining < m_bestRemaining - StallProgress) {
            // Progress is measured against the best distance so far, not the last frame's. With a
            // best of 4.00, 3.97 lets the clock run on and 3.94 resets it, so shuffling to and fro
            // does not count as headway.
            m_bestRemaining = m_remaining;
            m_stalled = 0.0f;
        } else if ((m_stalled += deltaTime) >= StallSeconds) {
            m_walkStalled = true;
            stop(false);
        }
    }

    m_written = toVec(ag->npos);
    transform().SetPosition(m_written);
    const glm::vec3 v = toVec(ag->vel);
    // A walk ended above has no path any more, so an arriving agent keeps its heading.
    if (updateRotation && hasPath() && std::hypot(v.x, v.z) > TurningSpeed) turnToward(v, deltaTime);
}

void NavMeshAgent::turnToward(const glm::vec3& velocity, float deltaTime) {
    // The heading this agent gave its object last holds while nobody else has turned the object since.
    const glm::quat rotation = transform().Rotation();
    // While the rotation is still the agent's own, the stored heading is used instead of one
    // worked out from the quaternion, which keeps rounding from building up.
    const bool ours = m_headingSet && rotation == m_turnedTo;
    float current = m_heading;
    if (!ours) {
        const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
        current = glm::degrees(std::atan2(forward.x, forward.z));
    }
    // Heading 0 faces +Z and 90 faces +X, hence x before z.
    const float wanted = glm::degrees(std::atan2(velocity.x, velocity.z));
    const float change = wrapDegrees(wanted - current);
    if (ours && std::abs(change) < SameHeading) return;
    const float turn = std::max(angularSpeed, 0.0f) * deltaTime;
    // At 120 degrees per second and a step of 0.05 s the turn is at most 6 degrees, and the clamp
    // stops it from passing the wanted heading.
    const float yaw = current + std::clamp(change, -turn, turn);
    // A turn about the vertical axis alone, so any tilt the object had is dropped.
    transform().SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
    // Read back because the next call tests for exact equality with what the transform returns.
    m_turnedTo = transform().Rotation();
    m_heading = wrapDegrees(yaw);
    m_headingSet = true;
}

}  // namespace Engine
