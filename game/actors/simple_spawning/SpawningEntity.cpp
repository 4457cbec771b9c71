/*
 * Dresses a single mesh, bounces it and reports through the end of the punch. Show applies the
 * look, switches the item on and passes the action to PlayAnimation. OnValidate has to run before
 * that, as it finds the mesh and records its scale at rest.
 */
#include "game/actors/simple_spawning/SpawningEntity.h"

#include <utility>

#include "engine/content/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/extensions/FindingChildExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Actors::SimpleSpawning::SpawningEntity);

namespace Gameplay::Actors::SimpleSpawning {

SpawningEntity::~SpawningEntity() {
    // Uses the stored address as the key, so meshFilter, which may already be destroyed, is not
    // touched.
    if (_target) Engine::Tweens::Kill(_target);
}

void SpawningEntity::OnValidate() {
    Engine::Transform* target =
        Quillon::Extensions::FindingChildExtension::FindDeepChild(transform(), "Target");
    meshFilter = target ? target->gameObject().GetComponent<Engine::MeshFilter>() : nullptr;
    meshRenderer = target ? target->gameObject().GetComponent<Engine::MeshRenderer>() : nullptr;
    if (target) _restScale = target->LocalScale();
    // Null when there is no "Target" or it has no mesh filter; in both cases PlayAnimation has
    // nothing to bounce.
    _target = meshFilter ? &meshFilter->transform() : nullptr;
}

void SpawningEntity::Show(const VisualData& visualData, std::function<void()> onCompleted) {
    if (meshFilter && visualData.Mesh()) meshFilter->SetMesh(visualData.Mesh());
    if (meshRenderer && !visualData.Materials().empty())
        meshRenderer->SetSharedMaterials(visualData.Materials());
    gameObject().SetActive(true);
    PlayAnimation(std::move(onCompleted));
}

void SpawningEntity::PlayAnimation(std::function<void()> onCompleted) {
    Engine::Transform* target = meshFilter ? &meshFilter->transform() : nullptr;
    if (!target) {
        // No punch means no end to report from, so the action runs here, before Show returns;
        // callers have to be ready for that.
        if (onCompleted) onCompleted();
        return;
    }
    Engine::Tweens::Kill(target);
    target->SetLocalScale(_restScale);
    // The lambda owns the action, which has to outlive this call by the length of the punch.
    Engine::Tweens::PunchScale(*target, glm::vec3(PunchStrength), PunchDuration, PunchVibrato, 1.0f)
        .OnComplete([onCompleted = std::move(onCompleted)] {
            if (onCompleted) onCompleted();
        });
}

}  // namespace Gameplay::Actors::SimpleSpawning
