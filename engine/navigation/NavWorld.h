#pragma once

#include <vector>

#include "engine/navigation/NavMeshBuilder.h"

class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace Engine {

class NavMeshAgent;

// What NavMesh and NavMeshAgent share: the mesh, a query over it, the crowd, and every enabled agent in
// the order it was enabled. Not for use outside engine/navigation.
class NavWorld {
  public:
    static constexpr int MaxAgents = 256;
    static constexpr float MaxAgentRadius = 2.0f;

    static NavWorld& Instance();

    NavWorld();
    ~NavWorld();

    bool SetMesh(NavMeshPtr mesh);
    void Clear();
    void Step(float deltaTime);

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);

    dtNavMesh* Mesh() const { return m_mesh.get(); }
    dtNavMeshQuery* Query() const { return m_query; }
    dtCrowd* Crowd() const { return m_crowd; }
    const dtQueryFilter& Filter() const;
    const std::vector<NavMeshAgent*>& Agents() const { return m_agents; }
    // Every agent that has been enabled and still exists, enabled now or not.
    const std::vector<NavMeshAgent*>& KnownAgents() const { return m_known; }
    void Know(NavMeshAgent& agent);
    void Forget(NavMeshAgent& agent);

  private:
    void freeQueries();

    NavMeshPtr m_mesh;
    dtNavMeshQuery* m_query = nullptr;
    dtCrowd* m_crowd = nullptr;
    std::vector<NavMeshAgent*> m_agents;
    std::vector<NavMeshAgent*> m_known;
};

}  // namespace Engine
