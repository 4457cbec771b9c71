#pragma once

#include <vector>

namespace Engine {

class Camera;
class GameObject;
class Light;
class MeshRenderer;
class ParticleSystem;
class Scene;

// What a frame draws, gathered in one walk of the scene in scene order: only components enabled on
// active objects (an inactive object's whole branch is skipped). Cameras come sorted by depth, ties in
// scene order.
struct SceneWalk {
    explicit SceneWalk(const Scene& scene);

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<ParticleSystem*> particleSystems;

  private:
    void visit(const GameObject& object);
};

}  // namespace Engine
