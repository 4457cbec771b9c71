#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/MeshData.h"
#include "engine/window/MeshShaders.h"
#include "engine/window/ParticlePass.h"

namespace Engine {

class Camera;
class GlTextureCache;
class Light;
class Mesh;
class MeshRenderer;
class Scene;

// Draws the 3D scene: every camera that is enabled on an active object, by ascending depth, shows every
// mesh renderer that is enabled on an active object, lit by the enabled lights. Each material slot shades
// the sub-mesh of the same index; a slot without a sub-mesh or a sub-mesh without a material draws
// nothing, and neither does an object whose scale collapses it. Opaque materials draw first, then those
// whose base colour is translucent, blended over them, then the particle systems (ParticlePass). With no
// camera the frame is cleared to black.
// Mesh buffers are uploaded the first time a mesh is drawn and dropped after some seconds unused.
class MeshPass {
  public:
    MeshPass() = default;
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    bool Init();
    void Draw(const Scene& scene, glm::ivec2 size, GlTextureCache& textures);

  private:
    struct GpuMesh {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ebo = 0;
        std::vector<SubMesh> subMeshes;
        std::uint64_t lastUsed = 0;
    };

    const GpuMesh* gpuMesh(const Mesh& mesh);
    void drawRenderers(const std::vector<MeshRenderer*>& renderers, bool translucent,
                       GlTextureCache& textures);
    void evictUnused();

    MeshShaders m_shaders;
    ParticlePass m_particles;
    std::map<std::uint64_t, GpuMesh> m_meshes;
    std::uint64_t m_frame = 0;
    // This frame's opaque renderers with their distance in front of the camera, nearest first.
    std::vector<std::pair<float, MeshRenderer*>> m_opaque;
    std::vector<MeshRenderer*> m_opaqueOrder;
};

}  // namespace Engine
