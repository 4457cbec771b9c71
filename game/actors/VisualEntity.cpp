/*
 * Puts a look on a mesh object and reads the present one back. SetVisual handles the transform
 * itself and then calls the virtual UpdateVisual, so a subclass can change how mesh and materials
 * are applied but not the orientation step. OnValidate has to run first, since a filter or
 * renderer that is not set is skipped silently.
 */
#include "game/actors/VisualEntity.h"

#include <glm/trigonometric.hpp>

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
    setupTransform(visualData.TransformData());
    UpdateVisual(visualData);
}

void VisualEntity::setupTransform(const Outcomes::Spawning::VisualTransformData& transformData) {
    Engine::Transform& own = transform();
    // Taken once, before any rotation is written; read later, it could be the rotation of a custom
    // look.
    if (!_initialRotation) _initialRotation = own.LocalRotation();
    if (transformData.CustomTransform()) {
        // The authored angles are degrees: [0, 90, 0] becomes about (0, 1.57, 0) radians. The
        // scale is left alone here.
        own.SetRotation(glm::quat(glm::radians(transformData.Rotation())));
        return;
    }
    own.SetLocalRotation(*_initialRotation);
    own.SetLocalScale(glm::vec3(1.0f));
}

void VisualEntity::UpdateVisual(const VisualData& visualData) {
    if (_meshFilter && visualData.Mesh()) _meshFilter->SetMesh(visualData.Mesh());
    if (_meshRenderer && !visualData.Materials().empty())
        _meshRenderer->SetSharedMaterials(visualData.Materials());
}

VisualData VisualEntity::CurrentVisual() const {
    // A missing component gives a null mesh or an empty list, which UpdateVisual takes as "keep
    // the current one".
    return VisualData(_meshFilter ? _meshFilter->mesh() : nullptr,
                      _meshRenderer ? _meshRenderer->sharedMaterials() : std::vector<Engine::Material*>{});
}

}  // namespace Gameplay
