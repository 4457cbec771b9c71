#pragma once

#include <memory>
#include <optional>

#include "engine/content/Asset.h"
#include "engine/content/ObjectSource.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// A template object tree authored as data: content/Prefabs/NAME.json holds one object in the scene's
// format; an asset file may also hold {"type": "Prefab", "object": {...}}. The template is built once, when
// the content loads, and never joins a scene, so its components never wake; Instantiate makes live copies
// of it, and a scene object authored as {"prefab": "NAME", ...} is built as an instance of its
// description (see ObjectBuilder). Object references inside a prefab are paths from the prefab's root,
// its own name first.
class Prefab final : public Asset {
  public:
    GameObject* Root() const { return m_root.get(); }
    void SetRoot(std::unique_ptr<GameObject> root) { m_root = std::move(root); }

    // The authored root object, known as soon as its file is read (before any template is built).
    const ObjectLayer* Description() const { return m_description ? &*m_description : nullptr; }
    void SetDescription(ObjectLayer description) { m_description = std::move(description); }

  private:
    std::unique_ptr<GameObject> m_root;
    std::optional<ObjectLayer> m_description;
};

}  // namespace Engine
