/*
 * Gives one look to a whole group of meshes, bounces them and reports on a timer of its own.
 * OnValidate has to run before Show, which reads _restScales by the index of the mesh. The bounces
 * belong to the meshes' transforms and the timer to the group, so the destructor has to kill both.
 */
#include "game/actors/simple_spawning/MultiplySpawningEntity.h"

#include <utility>

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/actors/VisualEntity.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Actors::SimpleSpawning::MultiplySpawningEntity);

namespace Gameplay::Actors::SimpleSpawning {

MultiplySpawningEntity::~MultiplySpawningEntity() {
    Engine::Tweens::Kill(this);
    for (const void* bouncing : _bouncing) Engine::Tweens::Kill(bouncing);
}

void MultiplySpawningEntity::OnValidate() {
    entities = gameObject().GetComponentsInChildren<VisualEntity>(true);
    _restScales.clear();
    _bouncing.clear();
    for (VisualEntity* entity : entities) {
        _restScales.push_back(entity->transform().LocalScale());
        _bouncing.push_back(&entity->transform());
    }
}

void MultiplySpawningEntity::Show(const VisualData& visualData, std::function<void()> onCompleted) {
    gameObject().SetActive(true);
    for (std::size_t i = 0; i < entities.size(); ++i) {
        VisualEntity* entity = entities[i];
        // Ends the bounce of an earlier Show, so that two punches never drive the same scale.
        Engine::Tweens::Kill(&entity->transform());
        entity->transform().SetLocalScale(_restScales[i]);
        entity->SetVisual(visualData);
        Engine::Tweens::PunchScale(entity->transform(), glm::vec3(PunchStrength), PunchDuration, PunchVibrato,
                                   1.0f);
    }
    // Show ends old bounces but not this timer, so each action keeps its own delay: shown at 0 s
    // and again at 1 s, the group reports at 3 s and at 4 s.
    if (onCompleted) Engine::Tweens::DelayedCall(CompletionDelay, std::move(onCompleted)).SetTarget(this);
}

}  // namespace Gameplay::Actors::SimpleSpawning
