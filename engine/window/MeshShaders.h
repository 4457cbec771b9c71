#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/window/GlProgram.h"

namespace Engine {

// The mesh pass's shader programs, one for each way a material is shaded: its shader kind, whether it
// samples a texture, and (lit) how many lights shine. What a program does not need is left out of it
// rather than skipped by a branch at every pixel, which a software renderer pays for whether taken or
// not: an untextured material is its colour (what sampling the plain white image would give), a lit one
// adds each light in turn. Programs are built the first time they are needed. The view's shared values
// (the camera's matrix, the lights) are given once with BeginView and reach each program when it is
// first used after it.
class MeshShaders {
  public:
    struct ViewLight {
        glm::vec3 direction{0.0f};
        glm::vec3 color{0.0f};
    };

    // False when the programs do not build on this driver.
    bool Init();
    void BeginView(const glm::mat4& viewProjection, const std::vector<ViewLight>& lights);
    // Makes the program for a material current and answers it; null when it does not build.
    GlProgram* Use(ShaderKind kind, bool textured);
    // Forgets which program is current, after another pass has used its own.
    void Interrupted() { m_current = nullptr; }

  private:
    struct Variant {
        std::unique_ptr<GlProgram> program;
        bool failed = false;
        unsigned long long view = 0;
    };
    static constexpr int Kinds = 3;
    static constexpr int LightCounts = 5;
    Variant& variant(ShaderKind kind, bool textured);

    std::array<Variant, static_cast<std::size_t>(Kinds * 2 * LightCounts)> m_variants;
    GlProgram* m_current = nullptr;
    unsigned long long m_view = 0;
    glm::mat4 m_viewProjection{1.0f};
    std::vector<ViewLight> m_lights;
};

}  // namespace Engine
