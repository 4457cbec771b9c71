#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Engine {

// One authored description among those that together make a scene object: the object's own node in its
// file (the base), or an override of it (a prefab instance's node, or an entry of an instance's
// "overrides"). The node is kept alive with its whole parsed document.
struct ObjectLayer {
    std::shared_ptr<const nlohmann::json> document;
    const nlohmann::json* node = nullptr;
    std::string file;    // for messages
    std::string field;   // the node's JSON path, for messages
    bool report = true;  // faults in a prefab's own file were reported when the prefab loaded
    bool base = true;    // the object's own description; false for an override
    // How far from the outermost file this layer was authored (0: the scene or the template being
    // built); of two overrides of one object, the one from the outer file wins.
    int rank = 0;
    // Object paths authored in a prefab start with the prefab root's name (`pathFrom`); in an instance
    // they stand for the instance's own path (`pathTo`).
    std::string pathFrom;
    std::string pathTo;
    // The prefabs being expanded where this layer was authored, outermost first: a prefab that appears in
    // its own chain includes itself.
    std::shared_ptr<const std::vector<std::string>> prefabChain;
};

// An override waiting for the descendant it names: `path` is what is left of its child path.
struct PendingOverride {
    std::vector<std::string> path;
    ObjectLayer layer;
};

// The authored description a scene object was built from: its layers, most important first (overrides
// from the outermost file first, its own base node last), the overrides still on their way to its
// descendants, and its authored path (from the scene root, or from a prefab's root) that references
// inside a copy are matched against. Kept by the object so that it can be copied later.
struct ObjectSource {
    std::vector<ObjectLayer> layers;
    std::vector<PendingOverride> below;
    std::string path;

    const ObjectLayer& Base() const { return layers.back(); }
};

}  // namespace Engine
