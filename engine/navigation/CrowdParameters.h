#pragma once

#include "engine/content/EnumNames.h"

class dtCrowd;
struct dtCrowdAgentParams;
struct dtCrowdAgent;

namespace Engine {

class NavMeshAgent;

// How hard an agent looks for a way around the agents and walls near it. Each quality is one of the
// crowd's avoidance parameter sets: more sampling rings and refinement steps find smoother detours at a
// cost that grows with the samples times the neighbours. `None` only keeps agents apart (separation), so
// they may brush; `Low` is what a casual crowd of guests needs; the finer ones are for the few agents
// whose path matters.
#define ENGINE_OBSTACLE_AVOIDANCES(X) \
    X(None, 0)                        \
    X(Low, 1)                         \
    X(Medium, 2)                      \
    X(High, 3)
ENGINE_NAMED_ENUM(ObstacleAvoidance, ENGINE_OBSTACLE_AVOIDANCES);

// The crowd's parameters, all in one place: the avoidance parameter set of each quality, given to a
// crowd once when it is made, and an agent's parameters, worked out from its authored fields both when
// it joins the crowd and when those fields change. Agents look for neighbours within `NeighbourRange`
// of their radius, so the work per agent depends on how many are near it, not on how many there are.
namespace CrowdParameters {

constexpr float NeighbourRange = 8.0f;
constexpr float PathOptimizationRange = 30.0f;

// Sets the avoidance parameter set of every quality on the crowd.
void ConfigureAvoidance(dtCrowd& crowd);
// The parameters the crowd needs for this agent.
dtCrowdAgentParams ForAgent(const NavMeshAgent& agent);

// Within this many radii of its walk's end an agent stops keeping its distance from the others: the crowd
// slows it to nothing as it closes in, and the separation alone would then hold it off its end.
constexpr float ClosingRadii = 3.0f;
// Whether an agent this far from its walk's end keeps its distance; `params` changed to say so, true when
// that changed them.
bool KeepDistance(dtCrowdAgentParams& params, bool walking, float remaining, float radius);

// How far ahead (seconds) avoidance looks for collisions.
constexpr float AvoidanceHorizon = 2.5f;

// Whether the crowd found, at the agent's last step, a wall within its neighbour range or a neighbour it
// would run into within the avoidance horizon, each going on at its present or its desired velocity.
bool SomethingToAvoid(dtCrowd& crowd, const dtCrowdAgent& agent);

// Whether an agent samples its way around the others now: only while there is something to avoid (see
// SomethingToAvoid). With nothing near it walks straight at its path's next
// corner, which is all that sampling would find there. `params` changed to say so; true when that changed
// them. An agent of quality `None` never samples.
bool AvoidNow(dtCrowdAgentParams& params, ObstacleAvoidance quality, bool somethingNear);
// Whether an agent looks for a shortcut past its path's next corner now: not while that corner is its
// walk's end. On the last straight the way there is one line through the very polygons of the path, so
// a shortcut cannot exist. `params` changed to say so; true when that changed them.
bool ShortcutNow(dtCrowdAgentParams& params, bool endInSight);

}  // namespace CrowdParameters

}  // namespace Engine
