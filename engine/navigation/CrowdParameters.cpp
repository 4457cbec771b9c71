#include "engine/navigation/CrowdParameters.h"

#include <DetourCrowd.h>
#include <DetourObstacleAvoidance.h>

#include <algorithm>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavWorld.h"

namespace Engine {

namespace CrowdParameters {

namespace {
struct Sampling {
    unsigned char divisions;
    unsigned char rings;
    unsigned char depth;
};
// Adaptive sampling per quality (None has its set too, though no agent of that quality samples).
constexpr Sampling Qualities[] = {{5, 1, 1}, {5, 2, 1}, {5, 2, 2}, {7, 2, 3}};

// Turns one of the agent's update flags on or off; true when that changed it.
bool setFlag(dtCrowdAgentParams& params, int flag, bool on) {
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
        params.horizTime = 2.5f;
        params.gridSize = 33;
        params.adaptiveDivs = Qualities[i].divisions;
        params.adaptiveRings = Qualities[i].rings;
        params.adaptiveDepth = Qualities[i].depth;
        crowd.setObstacleAvoidanceParams(i, &params);
    }
}

dtCrowdAgentParams ForAgent(const NavMeshAgent& agent) {
    dtCrowdAgentParams params{};
    params.radius = std::clamp(agent.radius, 0.0f, NavWorld::MaxAgentRadius);
    params.height = std::max(agent.height, 0.01f);
    params.maxAcceleration = std::max(agent.acceleration, 0.0f);
    params.maxSpeed = std::max(agent.speed, 0.0f);
    params.collisionQueryRange = params.radius * NeighbourRange;
    params.pathOptimizationRange = params.radius * PathOptimizationRange;
    params.separationWeight = 2.0f;
    params.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (agent.obstacleAvoidance != ObstacleAvoidance::None) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    params.obstacleAvoidanceType = static_cast<unsigned char>(
        std::clamp(static_cast<int>(agent.obstacleAvoidance), 0, static_cast<int>(std::size(Qualities)) - 1));
    params.queryFilterType = 0;
    return params;
}

bool KeepDistance(dtCrowdAgentParams& params, bool walking, float remaining, float radius) {
    return setFlag(params, DT_CROWD_SEPARATION,
                   !walking || remaining >= ClosingRadii * std::max(radius, 0.0f));
}

bool AvoidNow(dtCrowdAgentParams& params, ObstacleAvoidance quality, bool somethingNear) {
    return setFlag(params, DT_CROWD_OBSTACLE_AVOIDANCE, quality != ObstacleAvoidance::None && somethingNear);
}

bool ShortcutNow(dtCrowdAgentParams& params, bool endInSight) {
    return setFlag(params, DT_CROWD_OPTIMIZE_VIS, !endInSight);
}

}  // namespace CrowdParameters

}  // namespace Engine
