/*
 * Draw renders a whole frame: it gathers cameras, lights and renderers with SceneWalk, then for
 * each camera draws opaque slots, translucent slots and particles in that order, since blended
 * surfaces need the opaque picture and its depth beneath them. drawRenderers serves both material
 * passes, taking buffers from gpuMesh and programs from m_shaders, which BeginView must have
 * primed for the camera. The frame counter ties uploads to cleanup: gpuMesh stamps what it hands
 * out, and evictUnused compares the stamps after the last camera. The destructor makes GL calls
 * too, so the context must still be current then.
 */
#include "engine/window/MeshPass.h"

#include <algorithm>
#include <cmath>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/window/GlTextureCache.h"
#include "engine/window/SceneWalk.h"

namespace Engine {

namespace {

// Counted in calls of Draw, not in time: at 60 frames a second it is 10 seconds. The test is
// strict, so a mesh last used in frame 100 goes in frame 701.
constexpr std::uint64_t UnusedFramesBeforeEviction = 600;

// Sorts a slot into one of the two passes. A gradient is judged by its two end colours, because
// its shader branch never reads the base colour.
bool isTranslucent(const Material& material) {
    if (material.shader == ShaderKind::RadialGradient) {
        auto alpha = [&](std::string_view name) {
            return material.HasColor(name) ? material.GetColor(name).a : 0.0f;
        };
        return alpha("_ColorIn") < 1.0f || alpha("_ColorOut") < 1.0f;
    }
    return material.color().a < 1.0f;
}

}  // namespace

MeshPass::~MeshPass() {
    for (auto& [serial, mesh] : m_meshes) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ebo);
    }
}

bool MeshPass::Init() {
    return m_shaders.Init() && m_particles.Init();
}

// Answers the cached buffers, uploading them on the first request. An empty mesh gives null and
// leaves no entry. The pointer stays good while other meshes are added, as map nodes do not move,
// but not once evictUnused erases the entry.
const MeshPass::GpuMesh* MeshPass::gpuMesh(const Mesh& mesh) {
    auto it = m_meshes.find(mesh.Serial());
    if (it == m_meshes.end()) {
        const MeshData& data = mesh.Geometry();
        if (data.Empty()) return nullptr;
        GpuMesh gpu;
        gpu.subMeshes = data.subMeshes;
        glGenVertexArrays(1, &gpu.vao);
        glBindVertexArray(gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &gpu.ebo);
        // The vertex array records this binding, so it must be bound at this point; drawRenderers
        // later binds the vertex array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        // Locations 0, 1 and 2 must agree with the layout lines of the vertex shader in
        // MeshShaders.cpp.
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, uv)));
        glBindVertexArray(0);
        it = m_meshes.emplace(mesh.Serial(), gpu).first;
    }
    it->second.lastUsed = m_frame;
    return &it->second;
}

void MeshPass::drawRenderers(const std::vector<MeshRenderer*>& renderers, bool translucent,
                             GlTextureCache& textures) {
    for (MeshRenderer* renderer : renderers) {
        const MeshFilter* filter = renderer->gameObject().GetComponent<MeshFilter>();
        const Mesh* mesh = filter ? filter->mesh() : nullptr;
        const GpuMesh* gpu = mesh ? gpuMesh(*mesh) : nullptr;
        if (!gpu) continue;
        const glm::mat4 model = renderer->transform().LocalToWorld();
        const glm::mat3 linear(model);
        // The determinant is the volume scale: a scale of (1, 1, 0) gives 0 and has no inverse for
        // the next line. The absolute value lets mirrored objects, whose determinant is negative,
        // through.
        if (std::abs(glm::determinant(linear)) < 1e-12f) continue;
        // Keeps normals perpendicular under uneven scale: with scale (2, 1, 1) the normal (1, 1,
        // 0) becomes (0.5, 1, 0). The lit shader restores unit length.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
        // The model's matrices reach each program this renderer's slots use.
        const GlProgram* placed = nullptr;
        glBindVertexArray(gpu->vao);
        const auto& slots = renderer->sharedMaterials();
        const std::size_t count = std::min(slots.size(), gpu->subMeshes.size());
        for (std::size_t i = 0; i < count; ++i) {
            const Material* material = slots[i];
            if (!material || isTranslucent(*material) != translucent) continue;
            const Texture* texture = material->mainTexture();
            const GLuint image = textures.FromArt(texture ? texture->file : std::string()).id;
            GlProgram* program = m_shaders.Use(material->shader, image != textures.White().id);
            if (!program) continue;
            // Uniforms stay with their program, so slots in a row that share one need the matrices
            // once; a change of program sends them again.
            if (program != placed) {
                program->Set("uModel", model);
                program->Set("uNormalMatrix", normalMatrix);
                placed = program;
            }
            program->Set("uBaseColor", material->color());
            if (material->shader == ShaderKind::RadialGradient) {
                program->Set("uColorIn", material->HasColor("_ColorIn") ? material->GetColor("_ColorIn")
                                                                        : glm::vec4(1.0f));
                program->Set("uColorOut", material->HasColor("_ColorOut") ? material->GetColor("_ColorOut")
                                                                          : glm::vec4(1.0f));
            }
            glBindTexture(GL_TEXTURE_2D, image);
            const SubMesh& sub = gpu->subMeshes[i];
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::uintptr_t>(sub.firstIndex) *
                                                         sizeof(std::uint32_t)));
        }
    }
    glBindVertexArray(0);
}

void MeshPass::evictUnused() {
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        if (m_frame - it->second.lastUsed > UnusedFramesBeforeEviction) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshPass::Draw(const Scene& scene, glm::ivec2 size, GlTextureCache& textures) {
    ++m_frame;
    const SceneWalk walk(scene);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_CULL_FACE);
    if (walk.cameras.empty()) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }

    std::vector<MeshShaders::ViewLight> lights;
    for (const Light* light : walk.lights) {
        if (static_cast<int>(lights.size()) == Light::MaxLights) break;
        lights.push_back({light->transform().Forward(), glm::vec3(light->color) * light->intensity});
    }
    glActiveTexture(GL_TEXTURE0);

    bool first = true;
    for (const Camera* camera : walk.cameras) {
        if (first) {
            const glm::vec4 bg = camera->backgroundColor;
            glClearColor(bg.r, bg.g, bg.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            first = false;
        } else {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        m_shaders.BeginView(camera->ProjectionMatrix() * camera->ViewMatrix(), lights);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        // Opaque meshes nearest first: what a nearer one hides is then rejected by the depth test before
        // it is shaded, which a software renderer pays for pixel by pixel. The picture is the same.
        const glm::mat4 view = camera->ViewMatrix();
        m_opaque.clear();
        // View space looks down -z, so the negated z is the distance ahead: an origin at z = -5
        // sorts as 5.
        for (MeshRenderer* renderer : walk.meshRenderers)
            m_opaque.emplace_back(-(view * glm::vec4(renderer->transform().Position(), 1.0f)).z, renderer);
        std::stable_sort(m_opaque.begin(), m_opaque.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        m_opaqueOrder.clear();
        for (const auto& [depth, renderer] : m_opaque) m_opaqueOrder.push_back(renderer);
        drawRenderers(m_opaqueOrder, false, textures);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the target's coverage is kept: 0.5 over an opaque 1
        // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Translucent surfaces are tested against the opaque depth but write none, so one drawn
        // early cannot hide another drawn later.
        glDepthMask(GL_FALSE);
        drawRenderers(walk.meshRenderers, true, textures);
        m_particles.Draw(walk.particleSystems, *camera, Time::time(), textures);
        m_shaders.Interrupted();
        // glClear obeys the depth mask, so it must be on again before the next camera, or the next
        // frame, clears depth.
        glDepthMask(GL_TRUE);
    }
    glDisable(GL_DEPTH_TEST);
    evictUnused();
}

}  // namespace Engine
