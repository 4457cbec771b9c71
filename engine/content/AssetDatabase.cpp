/*
 * Loads a content folder into one owning list of assets with lookup maps beside it. Load walks the
 * folders and hands each file to loadFile or loadPrefabFile, and both register an asset through
 * add before its contents are bound or described. Prefab trees are built after the walk, and
 * references gather in a Loading that lives for one Load until their possible targets exist. A
 * faulty file or entry is skipped, so Load can return true with some content left out.
 */
#include "engine/content/AssetDatabase.h"

#include <algorithm>
#include <filesystem>
#include <list>
#include <nlohmann/json.hpp>

#include "engine/content/ContentPath.h"
#include "engine/content/JsonFile.h"
#include "engine/content/JsonReader.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/ObjectSource.h"
#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

namespace Engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Every .json file under `folder`, in path order. A missing folder holds nothing.
std::vector<fs::path> jsonFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    // Directory iteration has no guaranteed order, and the first asset to take an id wins, so
    // sorting keeps that outcome the same on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

// "Ui/DebugPopup" for <folder>/Ui/DebugPopup.json.
std::string nameWithin(const fs::path& file, const fs::path& folder) {
    // Only the last extension goes: Ui/Heart.big.json becomes "Ui/Heart.big".
    return file.lexically_relative(folder).replace_extension().generic_string();
}
}  // namespace

// A prefab template waiting to be built (once every prefab's description is known) and then for its
// references: they resolve against its own tree.
struct PrefabTemplate {
    // Not owned: the database's asset list holds the prefab.
    Prefab* prefab = nullptr;
    std::string name;  // under Prefabs/, empty for a prefab held by an asset file
    PendingReferences references;
};

struct AssetDatabase::Loading {
    PendingReferences references;
    std::list<PrefabTemplate> templates;  // stable addresses: contexts point at their references

    // Records where the prefab's object is written without building it, since it may name prefabs
    // that have not been read yet. The node points into the document, so the two are stored
    // together.
    void describeTemplate(Prefab& prefab, const std::shared_ptr<const json>& document, const json& node,
                          const std::string& file, const std::string& field, const std::string& name) {
        ObjectLayer description;
        description.document = document;
        description.node = &node;
        description.file = file;
        description.field = field;
        prefab.SetDescription(std::move(description));
        templates.push_back(PrefabTemplate{&prefab, name, {}});
    }

    void buildTemplates(const AssetDatabase& prefabs) {
        ObjectBuilder::Budget budget;  // one for every template of the load
        for (PrefabTemplate& entry : templates) {
            const ObjectLayer& description = *entry.prefab->Description();
            // References found while building go to this entry's own list, not the shared one, so
            // that Load can resolve them against this template's tree.
            ObjectBuilder builder(ReadContext{description.file, &entry.references, true, true}, prefabs,
                                  &budget);
            entry.prefab->SetRoot(
                builder.Build(description.document, *description.node, description.field, "", entry.name));
        }
    }
};

AssetDatabase::AssetDatabase() = default;
AssetDatabase::~AssetDatabase() = default;

// The maps hold plain pointers into m_assets, so they are emptied before the assets are destroyed.
void AssetDatabase::Clear() {
    m_root.clear();
    m_byId.clear();
    m_fileOfId.clear();
    m_resources.clear();
    m_prefabs.clear();
    m_assets.clear();
}

std::string AssetDatabase::FileOf(const std::string& id) const {
    auto it = m_fileOfId.find(id);
    return it == m_fileOfId.end() ? std::string() : it->second;
}

bool AssetDatabase::Load(const std::string& contentRoot) {
    // Clearing comes before the folder check, so a failed Load leaves the database empty rather
    // than holding the previous content.
    Clear();
    m_root = contentRoot;
    const fs::path root(contentRoot);
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        Log::Error("Content folder not found: " + contentRoot);
        return false;
    }
    Loading loading;
    // This order also settles duplicate ids: an asset under Resources keeps its id against one
    // under Assets, and both come before prefabs.
    for (const char* folderName : {"Resources", "Assets", "Prefabs"}) {
        const fs::path folder = root / folderName;
        for (const fs::path& path : jsonFiles(folder)) {
            const std::string name = nameWithin(path, folder);
            // The path rebuilt from the root is the one shown in messages and returned by FileOf;
            // the path from the walk is the one opened.
            const std::string file = (root / folderName / (name + ".json")).generic_string();
            if (!IsInsideFolder(path, root)) {
                Log::Error(file + ": refused: it leads out of the content folder");
                continue;
            }
            const std::string folderKind = folderName;
            if (folderKind == "Prefabs")
                loadPrefabFile(loading, path.string(), file, name);
            else
                loadFile(loading, path.string(), file, folderKind == "Resources" ? name : "");
        }
    }

    // Must follow the whole walk: only now does m_prefabs hold every prefab that a template can
    // name.
    loading.buildTemplates(*this);

    // Assets outside prefab templates have no object tree around them, so no path can be looked up
    // for their references.
    const ObjectLookup noPaths = [](const std::string&) -> std::optional<GameObject*> {
        return std::nullopt;
    };
    ResolveAssetReferences(loading.references.assets, *this);
    ResolveObjectReferences(loading.references.objects, noPaths, *this);
    for (PrefabTemplate& entry : loading.templates) {
        ResolveAssetReferences(entry.references.assets, *this);
        GameObject* templateRoot = entry.prefab->Root();
        if (!templateRoot) continue;
        const std::string prefix = templateRoot->Source()->path;
        // References out of the template resolve on each copy, in the scene it joins.
        ResolveObjectReferences(
            entry.references.objects,
            [templateRoot, &prefix](const std::string& path) {
                return FindInCopy(*templateRoot, prefix, path);
            },
            *this);
    }
    // When asset i runs, the references are set, but only assets before i have had their own
    // OnAfterLoad, so it must not rely on what a later asset derives there.
    for (std::size_t i = 0; i < m_assets.size(); ++i) m_assets[i]->OnAfterLoad();
    return true;
}

// Takes ownership in either case: when the id is taken the asset is destroyed on return, so a
// caller must not touch it after false. An asset with an empty id is kept in m_assets but cannot
// be found by id, and several may have none.
bool AssetDatabase::add(std::unique_ptr<Asset> asset, const std::string& file, const ReadContext& context,
                        const std::string& field) {
    const std::string& id = asset->Id();
    if (!id.empty()) {
        auto taken = m_fileOfId.find(id);
        if (taken != m_fileOfId.end()) {
            context.Error(field, "duplicate asset id '" + id + "' (first in " + taken->second + ")");
            return false;
        }
        m_fileOfId.emplace(id, file);
        m_byId.emplace(id, asset.get());
    }
    m_assets.push_back(std::move(asset));
    return true;
}

void AssetDatabase::loadFile(Loading& loading, const std::string& path, const std::string& file,
                             const std::string& resourcePath) {
    auto document = ReadJsonFile(path, file);
    if (!document) return;
    const ReadContext context{file, &loading.references, false, true};
    const json& top = *document;

    std::vector<std::pair<const json*, std::string>> entries;
    // A top-level "type" wins: such an object is a single asset even if it also has a field called
    // "assets".
    if (top.is_object() && !top.contains("type") && top.contains("assets")) {
        const json& list = top["assets"];
        if (!list.is_array()) return context.Error("assets", "expected an array");
        for (std::size_t i = 0; i < list.size(); ++i)
            entries.emplace_back(&list[i], ElementField("assets", i));
    } else {
        entries.emplace_back(&top, "");
    }

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const json& entry = *entries[i].first;
        const std::string& field = entries[i].second;
        // The root is decided by position alone. If the first entry is rejected, the second does
        // not take over the resource path.
        const bool isRoot = i == 0;
        if (!entry.is_object()) {
            context.Error(field, "expected an asset object");
            continue;
        }
        auto type = entry.find("type");
        if (type == entry.end()) {
            context.Error(field, "missing \"type\"");
            continue;
        }
        if (!type->is_string()) {
            context.Error(JoinField(field, "type"), "expected a string");
            continue;
        }
        const auto& typeName = type->get_ref<const std::string&>();
        std::unique_ptr<Asset> asset;
        // A prefab holds an object tree rather than bound fields, so it is made here and takes the
        // describeTemplate branch below.
        if (typeName == "Prefab")
            asset = std::make_unique<Prefab>();
        else
            asset = TypeRegistry<Asset>::Create(typeName);
        if (!asset) {
            context.Error(JoinField(field, "type"), "unknown asset type '" + typeName + "'");
            continue;
        }

        // The default stands when no id is authored: the root of Resources/Ui/DebugPopup.json gets
        // the id "Ui/DebugPopup", while other entries stay without one.
        std::string id = isRoot ? resourcePath : "";
        JsonReader reader(entry, context, field);
        reader.Field("id", id);
        asset->SetId(id);
        Asset& made = *asset;
        // The id is read and registered before the other fields, so a duplicate is dropped before
        // it can queue references to members that are about to be destroyed.
        if (!add(std::move(asset), file, context, JoinField(field, "id"))) continue;
        // Keyed by path even when the file authors another id, so FindResource works with the path
        // while Find needs the authored id.
        if (isRoot && !resourcePath.empty()) m_resources[resourcePath] = &made;

        if (auto* prefab = dynamic_cast<Prefab*>(&made)) {
            auto object = entry.find("object");
            if (object == entry.end())
                context.Error(field, "missing \"object\"");
            else
                loading.describeTemplate(*prefab, document, *object, file, JoinField(field, "object"), "");
        } else {
            made.Fields(reader);
        }
    }
}

// The whole document is the prefab's object, with no asset wrapper around it.
// Prefabs/Ui/Heart.json gets the id "Prefabs/Ui/Heart" and is found by FindPrefab as "Ui/Heart".
void AssetDatabase::loadPrefabFile(Loading& loading, const std::string& path, const std::string& file,
                                   const std::string& name) {
    auto document = ReadJsonFile(path, file);
    if (!document) return;
    auto prefab = std::make_unique<Prefab>();
    prefab->SetId("Prefabs/" + name);
    Prefab& made = *prefab;
    // An asset read earlier may have authored this same id; the prefab is then dropped and
    // FindPrefab does not know its name.
    if (!add(std::move(prefab), file, ReadContext{file, &loading.references, false, true}, "")) return;
    m_prefabs[name] = &made;
    loading.describeTemplate(made, document, *document, file, "", name);
}

Asset* AssetDatabase::Find(const std::string& id) const {
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

Asset* AssetDatabase::FindResource(const std::string& resourcePath) const {
    auto it = m_resources.find(resourcePath);
    return it == m_resources.end() ? nullptr : it->second;
}

Prefab* AssetDatabase::FindPrefab(const std::string& name) const {
    auto it = m_prefabs.find(name);
    return it == m_prefabs.end() ? nullptr : it->second;
}

}  // namespace Engine
