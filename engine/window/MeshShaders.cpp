/*
 * Hands the mesh pass a program for each way of shading, all cut from one vertex and one fragment
 * source by the #define lines put in front. BeginView records the view's matrix and lights and
 * raises m_view; Use then finds the variant, builds it if it is new, makes it current and sends
 * the shared values when its view number is behind. BeginView therefore comes before a view's
 * first Use, and callers set just the model and material values themselves.
 */
#include "engine/window/MeshShaders.h"

#include <string>

namespace Engine {

namespace {

// Carries no #version line: Use puts it in front, as GLSL wants it before everything else.
const char* VertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// GRADIENT: from uColorIn at the centre of the uv square to uColorOut at its edge. Else the base colour,
// times the base map when TEXTURED, lit by LIGHTS directional lights over a sky and ground ambient when
// LIT.
const char* FragmentSource = R"(
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;
uniform vec4 uBaseColor;
uniform sampler2D uBaseMap;
uniform vec4 uColorIn;
uniform vec4 uColorOut;
#if LIGHTS > 0
uniform vec3 uLightDirection[LIGHTS];
uniform vec3 uLightColor[LIGHTS];
#endif
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
void main() {
#if GRADIENT
    float d = clamp(length(vUv - vec2(0.5)) * 2.0, 0.0, 1.0);
    fragColor = mix(uColorIn, uColorOut, d);
#else
#if TEXTURED
    vec4 color = uBaseColor * texture(uBaseMap, vec2(vUv.x, 1.0 - vUv.y));
#else
    vec4 color = uBaseColor;
#endif
#if LIT
    vec3 n = normalize(vNormal);
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
#if LIGHTS > 0
    for (int i = 0; i < LIGHTS; ++i) light += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
#endif
    color.rgb *= light;
#endif
    fragColor = color;
#endif
}
)";

}  // namespace

bool MeshShaders::Init() {
    // The commonest variant, built now so that a driver that cannot build any is known at once.
    return Use(ShaderKind::Lit, false) != nullptr;
}

MeshShaders::Variant& MeshShaders::variant(ShaderKind kind, bool textured) {
    const bool lit = kind == ShaderKind::Lit;
    const int lights = lit ? static_cast<int>(m_lights.size()) : 0;
    // Texturing and light count are packed below the kind: kind value 1, textured, with 2 lights
    // gives (1 * 2 + 1) * 5 + 2 = 17. The array has 30 slots, so a kind value above 2 needs a
    // larger Kinds.
    const int index = (static_cast<int>(kind) * 2 + (textured ? 1 : 0)) * LightCounts + lights;
    return m_variants[static_cast<std::size_t>(index)];
}

void MeshShaders::BeginView(const glm::mat4& viewProjection, const std::vector<ViewLight>& lights) {
    ++m_view;
    m_current = nullptr;
    m_viewProjection = viewProjection;
    m_lights = lights;
    // The index has room for 0 to 4 lights, so of 6 lights the first 4 are kept; more would run
    // into the next variant's slots.
    if (m_lights.size() >= LightCounts) m_lights.resize(LightCounts - 1);
}

GlProgram* MeshShaders::Use(ShaderKind kind, bool textured) {
    Variant& v = variant(kind, textured);
    // A failed build is remembered, so a broken variant is not compiled again at every draw.
    if (!v.program && !v.failed) {
        const bool gradient = kind == ShaderKind::RadialGradient;
        const bool lit = kind == ShaderKind::Lit;
        const std::string defines =
            std::string("#version 330 core\n") + "#define GRADIENT " + (gradient ? "1" : "0") +
            "\n#define TEXTURED " + (textured && !gradient ? "1" : "0") + "\n#define LIT " +
            (lit ? "1" : "0") + "\n#define LIGHTS " + std::to_string(lit ? m_lights.size() : 0) + "\n";
        const std::string vertex = std::string("#version 330 core\n") + VertexSource;
        const std::string fragment = defines + FragmentSource;
        auto program = std::make_unique<GlProgram>();
        if (program->Build("mesh", vertex.c_str(), fragment.c_str())) {
            v.program = std::move(program);
        } else {
            v.failed = true;
        }
    }
    if (!v.program) return nullptr;
    GlProgram& program = *v.program;
    if (m_current != &program) {
        program.Use();
        m_current = &program;
    }
    // A program keeps its uniforms while others are in use, so once a view is enough.
    if (v.view != m_view) {
        v.view = m_view;
        program.Set("uViewProjection", m_viewProjection);
        program.Set("uBaseMap", 0);
        program.Set("uSkyAmbient", glm::vec3(0.50f, 0.52f, 0.56f));
        program.Set("uGroundAmbient", glm::vec3(0.30f, 0.28f, 0.27f));
        if (!m_lights.empty()) {
            std::vector<glm::vec3> directions, colors;
            for (const ViewLight& light : m_lights) {
                directions.push_back(light.direction);
                colors.push_back(light.color);
            }
            program.Set("uLightDirection", directions.data(), static_cast<int>(directions.size()));
            program.Set("uLightColor", colors.data(), static_cast<int>(colors.size()));
        }
    }
    return &program;
}

}  // namespace Engine
