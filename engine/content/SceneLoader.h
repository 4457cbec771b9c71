#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace Engine {

// Builds a scene out of its file, {"objects": [object ...]}, each object in the format ObjectBuilder reads.
// Asset references in component fields resolve against the loaded content (Resources); object references
// are paths from the scene root and may name inactive objects. Both resolve once the whole scene stands.
// The scene is left unstarted: the caller runs Scene::Start, which validates every component, then wakes
// what is active.
class SceneLoader {
  public:
    // False, with one log line, when the file cannot be read.
    static bool Load(Scene& scene, const std::string& file);
    // Scenes/Main.json of the content folder set on Resources.
    static bool LoadMain(Scene& scene);
};

}  // namespace Engine
