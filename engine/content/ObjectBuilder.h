#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>

#include "engine/content/ReadContext.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// Builds scene objects out of their authored descriptions, {"name", "active" (true), "layer" (0),
// "position", "rotation" (Euler degrees), "scale", "components": [{"type", ...fields}], "children"}.
// Components are made through TypeRegistry<Component> and bound through Component::Fields; an unknown
// component type is reported once per builder and skipped. Each object keeps its description (its
// Source) so that it can be copied later. Built objects belong to no scene and get no lifecycle calls;
// their references are collected into the context's pending list.
class ObjectBuilder {
  public:
    explicit ObjectBuilder(ReadContext context);

    // The object described at `node` (within `document`), its JSON path `field`; `parentPath` is the
    // authored path of its parent, empty for a root. Null when the node is not an object.
    std::unique_ptr<GameObject> Build(const std::shared_ptr<const nlohmann::json>& document,
                                      const nlohmann::json& node, const std::string& field,
                                      const std::string& parentPath);

  private:
    void buildComponent(GameObject& object, const nlohmann::json& node, const std::string& field);

    ReadContext m_context;
    std::set<std::string> m_unknownTypes;
};

// Resolves a path against a copy of an authored subtree: `prefix` is the authored path of the copied
// original. A path inside the original names the copy's own object (null when the copy has none); a path
// outside it gives nothing.
std::optional<GameObject*> FindInCopy(GameObject& copy, const std::string& prefix, const std::string& path);

// Runs OnValidate on every component of the tree, depth first, as a scene does before it wakes.
void ValidateTree(GameObject& root);

}  // namespace Engine
