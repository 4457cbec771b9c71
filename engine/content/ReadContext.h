#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Asset;
class AssetDatabase;
class GameObject;

// A reference read from content: an asset id, or an object path (from the scene root, or from a prefab's
// root inside a prefab), or a prefab by name. It waits until everything it may point at exists.
struct PendingReference {
    std::string file;
    std::string field;
    std::string target;
    bool prefab = false;  // an object reference authored as {"prefab": "NAME"}
    bool report = true;   // whether a failure to resolve it is reported
    std::function<bool(Asset*)> assignAsset;
    std::function<bool(GameObject*)> assignObject;
};

// Every reference collected while reading one batch of content (all assets, a scene, one copy).
struct PendingReferences {
    std::vector<PendingReference> assets;
    std::vector<PendingReference> objects;
};

// Where a content reader is: the file its messages name and where its references go. Field errors are
// reported as "<file>: <field>: <problem>"; a copy built again from a description that was already read
// keeps quiet about them (they were reported the first time).
struct ReadContext {
    std::string file;
    PendingReferences* references = nullptr;
    bool objectPaths = true;  // false in assets: an asset lives outside every scene (prefabs excepted)
    bool report = true;
    // Inside a prefab instance, paths that start with the prefab root's name (`pathFrom`) stand for the
    // instance's own path (`pathTo`); empty elsewhere.
    std::string pathFrom{};
    std::string pathTo{};

    void Error(const std::string& field, const std::string& problem) const;
    // An authored object path as the builder resolves it.
    std::string ObjectPath(const std::string& authored) const;
};

// "a" + "b" = "a.b"; "" + "b" = "b"; an empty name is the field itself.
std::string JoinField(const std::string& path, const std::string& name);
std::string ElementField(const std::string& path, std::size_t index);

// Assigns every asset reference its asset by id; a missing id or an asset of the wrong class is reported
// (naming file, field and id) and leaves null.
void ResolveAssetReferences(const std::vector<PendingReference>& references, const AssetDatabase& assets);

// Answers the object at a path, null when there is none (reported), or nothing when the path cannot be
// resolved here and the reference should be left untouched silently.
using ObjectLookup = std::function<std::optional<GameObject*>(const std::string& path)>;

// Assigns every object reference: paths through `lookup`, prefab names to the prefab's template root.
void ResolveObjectReferences(const std::vector<PendingReference>& references, const ObjectLookup& lookup,
                             const AssetDatabase& prefabs);

}  // namespace Engine
