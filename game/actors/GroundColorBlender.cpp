/*
 * Remembers a renderer's two ground colours at construction and tweens or restores them later.
 * Both tweens carry the blender's address as their target, which is how they are stopped together.
 */
#include "game/actors/GroundColorBlender.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace Gameplay::Actors {

namespace {
glm::vec4 colorOf(Engine::MeshRenderer& renderer, const std::string& property) {
    Engine::Material* material = renderer.material();
    return material ? material->GetColor(property) : glm::vec4(0.0f);
}
}  // namespace

// The property names are spelled out here because _defaultColors is declared before the path
// members, which are not yet constructed when it is initialised.
GroundColorBlender::GroundColorBlender(Engine::MeshRenderer& renderer)
    : _renderer(renderer), _defaultColors(colorOf(renderer, "_ColorIn"), colorOf(renderer, "_ColorOut")) {}

void GroundColorBlender::SetupDefaultColors() {
    // A blend still running would write over the restored colours on its next step.
    Engine::Tweens::Kill(this);
    if (Engine::Material* material = _renderer.material()) {
        material->SetColor(_inColorPath, _defaultColors.InColor());
        material->SetColor(_outColorPath, _defaultColors.OutColor());
    }
}

void GroundColorBlender::Blend(const Outcomes::Spawning::GradientColors& gradientColors) {
    blend(_inColorPath, gradientColors.InColor());
    blend(_outColorPath, gradientColors.OutColor());
}

void GroundColorBlender::blend(const std::string& property, const glm::vec4& target) {
    Engine::Material* material = _renderer.material();
    if (!material) return;
    // Material and property are captured by value, since the setter runs long after this call
    // returns.
    Engine::Tweens::FromTo<glm::vec4>(
        [material, property](glm::vec4 color) { material->SetColor(property, color); },
        material->GetColor(property), target, BlendDuration)
        .SetTarget(this);
}

}  // namespace Gameplay::Actors
