#pragma once

namespace Engine {

// How a navigation mesh is voxelised: the walking agent's size and reach, and the size of a voxel. Every
// length is in scene units, the slope in degrees.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
};

}  // namespace Engine
