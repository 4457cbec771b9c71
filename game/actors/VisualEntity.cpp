/*
 * Swaps the mesh and materials of one object and reads them back as a value, so a caller can keep
 * CurrentVisual() and pass it to SetVisual later to undo a change.
 */
#include "game/actors/VisualEntity.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::VisualEntity);

namespace Gameplay {

void VisualEntity::OnValidate() {
    _meshFilter = gameObject().GetComponent<Engine::MeshFilter>();
    _meshRenderer = gameObject().GetComponent<Engine::MeshRenderer>();
}

void VisualEntity::SetVisual(const VisualData& visualData) {
    UpdateVisual(visualData);
}

void VisualEntity::UpdateVisual(const VisualData& visualData) {
    if (_meshFilter && visualData.Mesh()) _meshFilter->SetMesh(visualData.Mesh());
    // An empty list means "keep the present materials", so a look that carries only a mesh changes
    // the shape alone.
    if (_meshRenderer && !visualData.Materials().empty())
        _meshRenderer->SetSharedMaterials(visualData.Materials());
}

VisualData VisualEntity::CurrentVisual() const {
    return VisualData(_meshFilter ? _meshFilter->mesh() : nullptr,
                      _meshRenderer ? _meshRenderer->sharedMaterials() : std::vector<Engine::Material*>{});
}

}  // namespace Gameplay
