/*
 * Draws each particle as one textured quad turned to the camera. Init builds the shared quad and
 * the program; Draw asks ParticleBillboards for each system's particles and issues one draw call
 * per billboard. Blending, depth testing and the depth mask are not set here, so the caller must
 * have set them, as MeshPass does.
 */
#include "engine/window/ParticlePass.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/window/GlTextureCache.h"
#include "engine/window/ParticleBillboards.h"

namespace Engine {

namespace {

// Corners run from -0.5 to 0.5, so uSize is the full edge length and adding 0.5 gives the UV.
// Spanning the quad with the camera's right and up vectors is what makes it face the camera.
const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProjection;
uniform vec3 uCenter;
uniform vec3 uRight;
uniform vec3 uUp;
uniform float uSize;
out vec2 vUv;
void main() {
    vUv = aCorner + vec2(0.5);
    vec3 position = uCenter + (uRight * aCorner.x + uUp * aCorner.y) * uSize;
    gl_Position = uViewProjection * vec4(position, 1.0);
}
)";

const char* FragmentSource = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
void main() {
    fragColor = uColor * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
}
)";

}  // namespace

ParticlePass::~ParticlePass() {
    // The ids are still 0 if Init never ran, and then there is nothing to delete.
    if (m_vbo) glDeleteBuffers(1, &m_vbo);
    if (m_vao) glDeleteVertexArrays(1, &m_vao);
}

bool ParticlePass::Init() {
    // The corners go round the edge, as the triangle fan in Draw needs; in row order the two
    // triangles would overlap and leave a gap.
    static constexpr float corners[8] = {-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f};
    glGenVertexArrays(1, &m_vao);
    glBindVertexArray(m_vao);
    glGenBuffers(1, &m_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
    return m_program.Build("particles", VertexSource, FragmentSource);
}

void ParticlePass::Draw(const std::vector<ParticleSystem*>& systems, const Camera& camera, double now,
                        GlTextureCache& textures) {
    if (systems.empty() || !m_program.Valid()) return;
    m_program.Use();
    m_program.Set("uViewProjection", camera.ProjectionMatrix() * camera.ViewMatrix());
    m_program.Set("uRight", camera.transform().Right());
    m_program.Set("uUp", camera.transform().Up());
    m_program.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_vao);
    for (const ParticleSystem* system : systems) {
        const auto billboards = ParticleBillboards(*system, now);
        if (billboards.empty()) continue;
        const auto* renderer = system->gameObject().GetComponent<ParticleSystemRenderer>();
        // A missing or disabled renderer does not hide the particles: they fall back to an
        // untinted soft dot.
        const Material* material =
            renderer && renderer->IsActiveAndEnabled() ? renderer->sharedMaterial() : nullptr;
        const Texture* texture = material ? material->mainTexture() : nullptr;
        const glm::vec4 tint = material ? material->color() : glm::vec4(1.0f);
        // An empty texture is caught here because FromArt would turn it into plain white, and the
        // particles would show as hard squares.
        glBindTexture(GL_TEXTURE_2D, texture && !texture->IsEmpty() ? textures.FromArt(texture->file).id
                                                                    : textures.SoftDot().id);
        for (const Billboard& b : billboards) {
            m_program.Set("uCenter", b.position);
            m_program.Set("uSize", b.size);
            m_program.Set("uColor", b.color * tint);
            glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
        }
    }
    glBindVertexArray(0);
}

}  // namespace Engine
