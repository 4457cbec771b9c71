/*
 * Binds a look's custom flag, rotation and scale to the keys under which content authors them.
 */
#include "game/outcomes/spawning/VisualTransformData.h"

#include "engine/content/Fields.h"

namespace Gameplay::Outcomes::Spawning {

void VisualTransformData::Fields(Engine::FieldVisitor& f) {
    f.Field("CustomTransform", _customTransform);
    f.Field("Rotation", _rotation);
    f.Field("Scale", _scale);
}

}  // namespace Gameplay::Outcomes::Spawning
