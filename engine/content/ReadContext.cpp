/*
 * Links content once reading is done. Readers report faults and rewrite object paths through a
 * ReadContext; the two resolve passes then walk the collected references, find each target and
 * offer it to the callback stored in the reference. That callback both stores the target and
 * answers whether its field can hold it, so a refusal is reported and followed by a second call
 * with null.
 */
#include "engine/content/ReadContext.h"

#include <typeinfo>

#include "engine/content/AssetDatabase.h"
#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Engine {

namespace {
void report(const PendingReference& reference, const std::string& problem) {
    if (reference.report) Log::Error(reference.file + ": " + reference.field + ": " + problem);
}
}  // namespace

void ReadContext::Error(const std::string& field, const std::string& problem) const {
    if (report) Log::Error(file + ": " + (field.empty() ? "" : field + ": ") + problem);
}

std::string ReadContext::ObjectPath(const std::string& authored) const {
    // Only a whole leading name is replaced. With pathFrom "Panel" and pathTo "Menu/Left", "Panel"
    // becomes "Menu/Left" and "Panel/Title" becomes "Menu/Left/Title", while "Panels/Title" stays
    // as authored because the character after the prefix is not '/'.
    if (pathFrom.empty() || authored.compare(0, pathFrom.size(), pathFrom) != 0) return authored;
    if (authored.size() == pathFrom.size()) return pathTo;
    if (authored[pathFrom.size()] != '/') return authored;
    return pathTo + authored.substr(pathFrom.size());
}

std::string JoinField(const std::string& path, const std::string& name) {
    if (name.empty()) return path;
    return path.empty() ? name : path + "." + name;
}

std::string ElementField(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

void ResolveAssetReferences(const std::vector<PendingReference>& references, const AssetDatabase& assets) {
    for (const PendingReference& reference : references) {
        Asset* asset = assets.Find(reference.target);
        if (!asset) {
            report(reference, "no asset with id '" + reference.target + "'");
            reference.assignAsset(nullptr);
        } else if (!reference.assignAsset(asset)) {
            report(reference, "asset '" + reference.target + "' is a " + TypeName(typeid(*asset)) +
                                  ", which this field cannot hold");
            reference.assignAsset(nullptr);
        }
    }
}

void ResolveObjectReferences(const std::vector<PendingReference>& references, const ObjectLookup& lookup,
                             const AssetDatabase& prefabs) {
    for (const PendingReference& reference : references) {
        GameObject* object = nullptr;
        if (reference.prefab) {
            const Prefab* prefab = prefabs.FindPrefab(reference.target);
            // A prefab can be known by name before its template is built; without a root it counts
            // as missing.
            object = prefab ? prefab->Root() : nullptr;
            if (!object) {
                report(reference, "no prefab named '" + reference.target + "'");
                reference.assignObject(nullptr);
                continue;
            }
        } else {
            std::optional<GameObject*> found = lookup(reference.target);
            // An empty optional differs from a null object: the field keeps what it holds and
            // nothing is logged.
            if (!found) continue;
            object = *found;
            if (!object) {
                report(reference, "no object at '" + reference.target + "'");
                reference.assignObject(nullptr);
                continue;
            }
        }
        if (!reference.assignObject(object)) {
            report(reference, "'" + (reference.prefab ? "prefab " + reference.target : reference.target) +
                                  "' has no component of the class this field holds");
            reference.assignObject(nullptr);
        }
    }
}

}  // namespace Engine
