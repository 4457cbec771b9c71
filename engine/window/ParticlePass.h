#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "engine/window/GlProgram.h"

namespace Engine {

class Camera;
class GlTextureCache;
class ParticleSystem;

// Draws particle systems as camera-facing billboards (see ParticleBillboards.h), blended over the 3D
// picture, tested against its depth but not writing it. Each system is shaded by the first material of
// its ParticleSystemRenderer (see there).
class ParticlePass {
  public:
    ParticlePass() = default;
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    bool Init();
    void Draw(const std::vector<ParticleSystem*>& systems, const Camera& camera, double now,
              GlTextureCache& textures);

  private:
    GlProgram m_program;
    GLuint m_vao = 0;
    GLuint m_vbo = 0;
};

}  // namespace Engine
