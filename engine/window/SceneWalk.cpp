/*
 * Sorts a scene's active components into the lists a frame draws from. The constructor visits each
 * root depth first, parents before children, then orders the cameras. The lists hold plain
 * pointers into the scene, so a walk must not outlive the components it found.
 */
#include "engine/window/SceneWalk.h"

#include <algorithm>

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace Engine {

SceneWalk::SceneWalk(const Scene& scene) {
    for (const auto& root : scene.Roots()) visit(*root);
    // A stable sort is needed to keep cameras of equal depth in scene order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void SceneWalk::visit(const GameObject& object) {
    // Checking the object's own flag is enough, as its ancestors passed the same check on the way
    // down.
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        Component* c = component.get();
        if (auto* camera = dynamic_cast<Camera*>(c)) {
            cameras.push_back(camera);
        } else if (auto* light = dynamic_cast<Light*>(c)) {
            lights.push_back(light);
        } else if (auto* renderer = dynamic_cast<MeshRenderer*>(c)) {
            meshRenderers.push_back(renderer);
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(c)) {
            particleSystems.push_back(particles);
        }
    }
    for (const auto& child : object.Children()) visit(*child);
}

}  // namespace Engine
