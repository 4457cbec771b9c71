#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// A template object tree authored as data: content/Prefabs/NAME.json holds one object in the scene's
// format; an asset file may also hold {"type": "Prefab", "object": {...}}. The template is built once, when
// the content loads, and never joins a scene, so its components never wake; Instantiate makes live copies
// of it. Object references inside a prefab are paths from the prefab's root, its own name first.
class Prefab final : public Asset {
  public:
    GameObject* Root() const { return m_root.get(); }
    void SetRoot(std::unique_ptr<GameObject> root) { m_root = std::move(root); }

  private:
    std::unique_ptr<GameObject> m_root;
};

}  // namespace Engine
