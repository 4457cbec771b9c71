#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/content/ObjectSource.h"
#include "engine/content/ReadContext.h"
#include "engine/scene/GameObject.h"

namespace Engine {

class AssetDatabase;
class JsonReader;

// Builds scene objects out of their authored descriptions, {"name", "active" (true), "layer" (0),
// "position", "rotation" (Euler degrees), "scale", "components": [{"type", ...fields}], "children"}.
// Components are made through TypeRegistry<Component> and bound through Component::Fields; an unknown
// component type is reported once per builder and skipped. Each object keeps its description (its
// Source) so that it can be copied later. Built objects belong to no scene and get no lifecycle calls;
// their references are collected into the context's pending list.
//
// An object may be an instance of a prefab (content/Prefabs/NAME.json), authored as
//     {"prefab": "NAME", "name": .., "active": .., "position": .., ...,
//      "components": [{"type": "Image", "color": "#FFCC00"}],           // a type the prefab object has:
//                                                                        // these fields override; else added
//      "children": [{...}],                                              // added after the prefab's own
//      "overrides": {"Label": {"components": [{"type": "Text", "text": "Go"}]},
//                    "Panel/Title": {"active": false}}}                 // a descendant, by child names
// The n-th component of a type in an override stands for the n-th of that type on the object. An
// override is shaped like an instance (without "prefab") and may hold its own "overrides"; a field, child
// or key it names that does not exist is reported, the rest applies. Of two overrides of one field, the
// one authored further out wins (the scene over the prefab that holds a nested instance). Paths inside a
// prefab ("NAME/Label") stand for the instance's own objects; paths from outside reach into an instance
// by the instance's name. A prefab may hold instances of other prefabs; one that holds itself, at any
// depth, is refused where it would repeat. An instance of a missing prefab is reported and not built.
//
// Nothing content holds can exhaust the stack or the memory: objects nested deeper than MaxDepth (a root
// is at depth 1) and objects beyond MaxObjects in one build are refused with one line each per build.
// Builds may share one object budget (every prefab template of one content load does: a chain of prefabs
// that each hold two of the one before would otherwise multiply past any memory).
class ObjectBuilder {
  public:
    static constexpr int MaxDepth = 256;
    static constexpr std::size_t MaxObjects = 50000;

    // How many objects builds sharing it have made, and whether the limit was reported.
    struct Budget {
        std::size_t built = 0;
        bool reported = false;
    };

    // `prefabs` is where instances find their prefab's description; `budget`, when given, is shared with
    // other builders (and must outlive this one).
    ObjectBuilder(ReadContext context, const AssetDatabase& prefabs, Budget* budget = nullptr);
    ~ObjectBuilder();

    // The object described at `node` (within `document`), its JSON path `field`; `parentPath` is the
    // authored path of its parent, empty for a root. Null when the node is not an object, or when it is an
    // instance that cannot be built. `prefab` names the prefab whose template this is, if it is one.
    std::unique_ptr<GameObject> Build(const std::shared_ptr<const nlohmann::json>& document,
                                      const nlohmann::json& node, const std::string& field,
                                      const std::string& parentPath, const std::string& prefab = "");
    // The object again out of a description it was built from, at the same authored path. Faults are not
    // reported a second time.
    std::unique_ptr<GameObject> Rebuild(const ObjectSource& source);

  private:
    struct ChildPlan;
    std::unique_ptr<GameObject> build(std::vector<ObjectLayer> layers, std::vector<PendingOverride> below,
                                      const std::string& parentPath, int depth);
    bool expand(std::vector<ObjectLayer>& layers);
    std::string authoredName(const nlohmann::json& node) const;
    void buildComponents(GameObject& object, const std::vector<ObjectLayer>& layers,
                         const std::vector<ReadContext>& contexts);
    std::vector<ChildPlan> planChildren(const std::vector<ObjectLayer>& layers,
                                        std::vector<PendingOverride> below);
    void refuse(bool& reported, const ObjectLayer& layer, const std::string& problem) const;
    ReadContext contextOf(const ObjectLayer& layer) const;
    // A fault of the layer, reported through its context, which is made only then.
    void errorIn(const ObjectLayer& layer, const std::string& field, const std::string& problem) const;

    ReadContext m_context;
    const AssetDatabase& m_prefabs;
    bool m_quiet = false;
    Budget m_ownBudget;
    Budget* m_budget;
    bool m_reportedDepth = false;
    std::set<std::string> m_unknownTypes;
};

// Resolves a path against a copy of an authored subtree: `prefix` is the authored path of the copied
// original. A path inside the original names the copy's own object (null when the copy has none); a path
// outside it gives nothing.
std::optional<GameObject*> FindInCopy(GameObject& copy, const std::string& prefix, const std::string& path);

// Runs OnValidate on every component of the tree, depth first, as a scene does before it wakes.
void ValidateTree(GameObject& root);

}  // namespace Engine
