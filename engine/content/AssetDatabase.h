#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/ReadContext.h"

namespace Engine {

class Prefab;

// Every asset of one content folder, loaded at once: the files under Resources/ and Assets/ and the
// prefabs under Prefabs/. An asset file holds one asset object or {"assets": [...]} whose first entry is
// the file's root; an asset object is {"type": "<class name without namespace>", "id": "...", ...fields}.
//
// Loading runs in this order: every file is read and each asset made by its "type" through
// TypeRegistry<Asset> and bound; the prefab templates are built; then references by id are resolved
// across all files; only then does every asset's OnAfterLoad run. A Resources root's id defaults to its
// resource path. Ids are unique: a later asset with a taken id is reported and dropped, the first kept.
// Files are read Resources/ first, then Assets/, each in path order, so which one is "first" never depends
// on how the file system lists a folder. A file that leads out of the content folder (a link) is refused.
class AssetDatabase {
  public:
    AssetDatabase();
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // Replaces whatever was loaded by the content of `contentRoot`; false (and one log line) when the
    // folder does not exist.
    bool Load(const std::string& contentRoot);
    void Clear();
    const std::string& ContentRoot() const { return m_root; }

    // The asset with that id, or null.
    Asset* Find(const std::string& id) const;
    // The file (under the content root) that the asset with that id came from; empty when none did.
    std::string FileOf(const std::string& id) const;
    // The root asset of Resources/<resourcePath>.json ("Ui/DebugPopup"), or null.
    Asset* FindResource(const std::string& resourcePath) const;
    // The prefab of Prefabs/<name>.json, or null.
    Prefab* FindPrefab(const std::string& name) const;

    // Every loaded asset of the class T (derived classes included), in load order.
    template <class T>
    std::vector<T*> FindAssetsOfType() const {
        std::vector<T*> out;
        for (auto& asset : m_assets)
            if (auto* t = dynamic_cast<T*>(asset.get())) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<Asset>>& Assets() const { return m_assets; }

  private:
    struct Loading;
    void loadFile(Loading& loading, const std::string& path, const std::string& file,
                  const std::string& resourcePath);
    void loadPrefabFile(Loading& loading, const std::string& path, const std::string& file,
                        const std::string& name);
    bool add(std::unique_ptr<Asset> asset, const std::string& file, const ReadContext& context,
             const std::string& field);

    std::string m_root;
    std::vector<std::unique_ptr<Asset>> m_assets;
    std::map<std::string, Asset*> m_byId;
    std::map<std::string, std::string> m_fileOfId;
    std::map<std::string, Asset*> m_resources;
    std::map<std::string, Prefab*> m_prefabs;
};

}  // namespace Engine
