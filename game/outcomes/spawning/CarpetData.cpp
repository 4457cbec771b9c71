/*
 * Ties a carpet record's four values to their authored names, the mesh and the materials as
 * references and the two vectors as plain values.
 */
#include "game/outcomes/spawning/CarpetData.h"

#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Gameplay::Outcomes::Spawning {

void CarpetData::Fields(Engine::FieldVisitor& f) {
    f.Field("Position", _position);
    f.Field("Scale", _scale);
    Engine::BindRef(f, "Mesh", _mesh);
    Engine::BindRefs(f, "Materials", _materials);
}

}  // namespace Gameplay::Outcomes::Spawning
