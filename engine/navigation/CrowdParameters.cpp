/*
 * Works out what the crowd is told about its agents, in two stages. ConfigureAvoidance and
 * ForAgent give the starting values: the sampling sets of the crowd, and an agent's size, speeds
 * and flags. KeepDistance, AvoidNow and ShortcutNow then each switch one flag in the caller's copy
 * of the parameters and return whether it changed, so the caller hands the copy to the crowd only
 * when needed. SomethingToAvoid supplies the answer AvoidNow is given.
 */
#include "engine/navigation/CrowdParameters.h"

#include <DetourCrowd.h>
#include <DetourObstacleAvoidance.h>

#include <algorithm>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavWorld.h"

namespace Engine {

namespace CrowdParameters {

namespace {
// Its place in Qualities is the quality's enum value, and also the slot ConfigureAvoidance fills
// and ForAgent selects, so the order here must follow ObstacleAvoidance.
struct Sampling {
    unsigned char divisions;
    unsigned char rings;
    unsigned char depth;
};
// Adaptive sampling per quality (None has its set too, though no agent of that quality samples).
constexpr Sampling Qualities[] = {{5, 1, 1}, {5, 2, 1}, {5, 2, 2}, {7, 2, 3}};

// Turns one of the agent's update flags on or off; true when that changed it.
bool setFlag(dtCrowdAgentParams& params, int flag, bool on) {
    // The operators widen to int, hence the cast back to a byte. Flags 7 with flag 4 turned off
    // become 3 and report a change; asked again, 3 stays 3 and reports none.
    const auto flags =
        static_cast<unsigned char>(on ? params.updateFlags | flag : params.updateFlags & ~flag);
    if (flags == params.updateFlags) return false;
    params.updateFlags = flags;
    return true;
}
}  // namespace

void ConfigureAvoidance(dtCrowd& crowd) {
    for (int i = 0; i < static_cast<int>(std::size(Qualities)); ++i) {
        dtObstacleAvoidanceParams params{};
        params.velBias = 0.5f;
        params.weightDesVel = 2.0f;
        params.weightCurVel = 0.75f;
        params.weightSide = 0.75f;
        params.weightToi = 2.5f;
        params.horizTime = AvoidanceHorizon;
        params.gridSize = 33;
        params.adaptiveDivs = Qualities[i].divisions;
        params.adaptiveRings = Qualities[i].rings;
        params.adaptiveDepth = Qualities[i].depth;
        // The crowd copies the set into slot `i`, so a local is enough.
        crowd.setObstacleAvoidanceParams(i, &params);
    }
}

dtCrowdAgentParams ForAgent(const NavMeshAgent& agent) {
    dtCrowdAgentParams params{};
    params.radius = std::clamp(agent.radius, 0.0f, NavWorld::MaxAgentRadius);
    params.height = std::max(agent.height, 0.01f);
    params.maxAcceleration = std::max(agent.acceleration, 0.0f);
    params.maxSpeed = std::max(agent.speed, 0.0f);
    // Both ranges grow with the clamped radius: 0.5 gives 4 units for neighbours and 15 for path
    // optimisation.
    params.collisionQueryRange = params.radius * NeighbourRange;
    params.pathOptimizationRange = params.radius * PathOptimizationRange;
    params.separationWeight = 2.0f;
    params.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (agent.obstacleAvoidance != ObstacleAvoidance::None) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    // Clamped so that even a value outside the enum selects a slot ConfigureAvoidance has filled.
    params.obstacleAvoidanceType = static_cast<unsigned char>(
        std::clamp(static_cast<int>(agent.obstacleAvoidance), 0, static_cast<int>(std::size(Qualities)) - 1));
    params.queryFilterType = 0;
    return params;
}

bool KeepDistance(dtCrowdAgentParams& params, bool walking, float remaining, float radius) {
    // With a radius of 0.5 the limit is 1.5 units: a walker with 2 left keeps separation, one with
    // 1.2 left drops it. An agent that is not walking always keeps it.
    return setFlag(params, DT_CROWD_SEPARATION,
                   !walking || remaining >= ClosingRadii * std::max(radius, 0.0f));
}

namespace {
// Whether two discs `apart` (the other's centre less this one's, on the ground) with `closing` (this one's
// velocity less the other's) come within `reach` of each other within `horizon` seconds.
bool meetWithin(float apartX, float apartZ, float closingX, float closingZ, float reach, float horizon) {
    const float distance2 = apartX * apartX + apartZ * apartZ;
    if (distance2 < reach * reach) return true;
    const float along = apartX * closingX + apartZ * closingZ;
    const float speed2 = closingX * closingX + closingZ * closingZ;
    if (along <= 0.0f || speed2 <= 0.0f) return false;
    // Time of closest approach, cut off at the horizon. Apart 4 and closing at 2 gives 8 / 4 = 2 s
    // and a gap of 0, a meeting; apart 8 is cut from 4 s to 2.5 s, leaving 3, which a reach of 1
    // does not cover.
    const float t = std::min(along / speed2, horizon);
    const float x = apartX - closingX * t;
    const float z = apartZ - closingZ * t;
    return x * x + z * z < reach * reach;
}
}  // namespace

bool SomethingToAvoid(dtCrowd& crowd, const dtCrowdAgent& agent) {
    if (agent.boundary.getSegmentCount() > 0) return true;
    for (int i = 0; i < agent.nneis; ++i) {
        const dtCrowdAgent* other = crowd.getAgent(agent.neis[i].idx);
        if (!other || !other->active) continue;
        const float apartX = other->npos[0] - agent.npos[0];
        const float apartZ = other->npos[2] - agent.npos[2];
        const float reach = agent.params.radius + other->params.radius;
        // Four pairings of present and desired velocity, so an agent still at rest but about to
        // set off is noticed before it moves.
        for (const float* own : {agent.vel, agent.dvel})
            for (const float* theirs : {other->vel, other->dvel})
                if (meetWithin(apartX, apartZ, own[0] - theirs[0], own[2] - theirs[2], reach,
                               AvoidanceHorizon))
                    return true;
    }
    return false;
}

bool AvoidNow(dtCrowdAgentParams& params, ObstacleAvoidance quality, bool somethingNear) {
    return setFlag(params, DT_CROWD_OBSTACLE_AVOIDANCE, quality != ObstacleAvoidance::None && somethingNear);
}

bool ShortcutNow(dtCrowdAgentParams& params, bool endInSight) {
    return setFlag(params, DT_CROWD_OPTIMIZE_VIS, !endInSight);
}

}  // namespace CrowdParameters

}  // namespace Engine
