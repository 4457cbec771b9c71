/*
 * Adds a scale punch to the parts of a venue item each time it is switched on. OnValidate records
 * the parts' scales at rest and their transforms, SetActive starts the punches from those scales,
 * and the destructor ends the ones still running. OnValidate has to follow the binding of the
 * targets and precede the first switching on, because SetActive reads _restScales by target index.
 */
#include "game/actors/VisibleEntityWithAnimation.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Actors::VisibleEntityWithAnimation);

namespace Gameplay::Actors {

void VisibleEntityWithAnimation::SetActive(bool value) {
    VisibleEntity::SetActive(value);
    if (!value) return;
    for (std::size_t i = 0; i < animationTargets.size(); ++i) {
        Engine::GameObject* target = animationTargets[i];
        if (!target) continue;
        // Killed before the scale is restored, or a punch still running would write over it.
        Engine::Tweens::Kill(&target->transform());
        target->transform().SetLocalScale(_restScales[i]);
        Engine::Tweens::PunchScale(target->transform(), glm::vec3(PunchStrength), PunchDuration, PunchVibrato,
                                   1.0f);
    }
}

VisibleEntityWithAnimation::~VisibleEntityWithAnimation() {
    for (const void* bouncing : _bouncing) Engine::Tweens::Kill(bouncing);
}

void VisibleEntityWithAnimation::OnValidate() {
    _restScales.clear();
    _bouncing.clear();
    for (Engine::GameObject* target : animationTargets) {
        // A null target still gets a placeholder scale, which keeps _restScales[i] in step with
        // animationTargets[i]; _bouncing is never indexed and can skip it.
        _restScales.push_back(target ? target->transform().LocalScale() : glm::vec3(1.0f));
        if (target) _bouncing.push_back(&target->transform());
    }
}

void VisibleEntityWithAnimation::Fields(Engine::FieldVisitor& f) {
    VisibleEntity::Fields(f);
    Engine::BindRefs(f, "animationTargets", animationTargets);
}

}  // namespace Gameplay::Actors
