/*
 * Owns the mesh, the query and the crowd as one set that is replaced together, and drives the
 * crowd for the registered agents. SetMesh unplaces the agents, frees the old set, builds the new
 * one and places the agents again; Step runs every BeforeStep, then one crowd update, then every
 * AfterStep. The query and the crowd refer to the mesh, so they are freed before it.
 */
#include "engine/navigation/NavWorld.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "engine/navigation/CrowdParameters.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Engine {

namespace {
constexpr int QueryNodes = 2048;
}

NavWorld& NavWorld::Instance() {
    static NavWorld world;
    return world;
}

NavWorld::NavWorld() = default;

NavWorld::~NavWorld() {
    freeQueries();
}

const dtQueryFilter& NavWorld::Filter() const {
    static const dtQueryFilter filter;
    return filter;
}

// Detour's free functions accept null, so this also handles a half-built set; clearing the
// pointers makes a repeated call harmless.
void NavWorld::freeQueries() {
    dtFreeCrowd(m_crowd);
    m_crowd = nullptr;
    dtFreeNavMeshQuery(m_query);
    m_query = nullptr;
}

bool NavWorld::SetMesh(NavMeshPtr mesh) {
    // Comes before freeQueries, so that the old crowd still exists while the agents leave it.
    for (NavMeshAgent* agent : m_agents) agent->Unplace();
    freeQueries();
    m_mesh = std::move(mesh);
    if (!m_mesh) return false;
    m_query = dtAllocNavMeshQuery();
    m_crowd = dtAllocCrowd();
    if (!m_query || dtStatusFailed(m_query->init(m_mesh.get(), QueryNodes)) || !m_crowd ||
        !m_crowd->init(MaxAgents, MaxAgentRadius, m_mesh.get())) {
        // A failed set-up drops the mesh too, so Mesh() is never left set without a query and a
        // crowd.
        freeQueries();
        m_mesh.reset();
        return false;
    }
    CrowdParameters::ConfigureAvoidance(*m_crowd);
    for (NavMeshAgent* agent : m_agents) agent->Place(true);
    return true;
}

void NavWorld::Clear() {
    for (NavMeshAgent* agent : m_agents) agent->Unplace();
    freeQueries();
    m_mesh.reset();
}

void NavWorld::Register(NavMeshAgent& agent) {
    if (std::find(m_agents.begin(), m_agents.end(), &agent) == m_agents.end()) m_agents.push_back(&agent);
}

// The list holds plain pointers, so Forget has to run before the agent is destroyed.
void NavWorld::Know(NavMeshAgent& agent) {
    if (std::find(m_known.begin(), m_known.end(), &agent) == m_known.end()) m_known.push_back(&agent);
}

void NavWorld::Forget(NavMeshAgent& agent) {
    m_known.erase(std::remove(m_known.begin(), m_known.end(), &agent), m_known.end());
}

void NavWorld::Unregister(NavMeshAgent& agent) {
    m_agents.erase(std::remove(m_agents.begin(), m_agents.end(), &agent), m_agents.end());
}

void NavWorld::Step(float deltaTime) {
    if (!m_crowd || deltaTime <= 0.0f || m_agents.empty()) return;
    for (NavMeshAgent* agent : m_agents) agent->BeforeStep();
    m_crowd->update(deltaTime, nullptr);
    for (NavMeshAgent* agent : m_agents) agent->AfterStep(deltaTime);
}

}  // namespace Engine
