/*
 * Binds the three authored parts of a look: mesh and materials as references, the orientation as a
 * nested value.
 */
#include "game/actors/VisualData.h"

#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Gameplay {

void VisualData::Fields(Engine::FieldVisitor& f) {
    Engine::BindRef(f, "Mesh", _mesh);
    Engine::BindRefs(f, "Materials", _materials);
    Engine::Bind(f, "TransformData", _transformData);
}

}  // namespace Gameplay
