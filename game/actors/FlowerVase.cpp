/*
 * Splits a look's material list between two renderers, the flowers on the entity and the "Vase"
 * child found during validation. An empty list is turned away first, because the split takes the
 * last element.
 */
#include "game/actors/FlowerVase.h"

#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/extensions/FindingChildExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::FlowerVase);

namespace Gameplay {

void FlowerVase::OnValidate() {
    VisualEntity::OnValidate();
    vaseRenderer =
        Quillon::Extensions::FindingChildExtension::FindDeepChild<Engine::MeshRenderer>(transform(), "Vase");
}

void FlowerVase::UpdateVisual(const VisualData& visualData) {
    const std::vector<Engine::Material*>& materials = visualData.Materials();
    if (materials.empty()) {
        Engine::Log::Error("The flower vase " + gameObject().Path() + " got a look without materials");
        return;
    }
    if (_meshFilter && visualData.Mesh()) _meshFilter->SetMesh(visualData.Mesh());
    // With materials A, B and C the flowers get A and B and the vase gets C; a single material
    // goes to the vase and leaves the flowers an empty list.
    if (_meshRenderer) _meshRenderer->SetSharedMaterials({materials.begin(), materials.end() - 1});
    if (vaseRenderer) vaseRenderer->SetSharedMaterial(materials.back());
}

}  // namespace Gameplay
