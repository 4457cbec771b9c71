/*
 * Fronts one process-wide asset database with lookups by path. Setting the root loads everything,
 * so Load reads no asset itself: it checks and normalizes the path, asks the database, and touches
 * the disk only to word the error after a miss.
 */
#include "engine/content/Resources.h"

#include <filesystem>

#include "engine/content/ContentFiles.h"
#include "engine/content/ContentPath.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Engine {

namespace fs = std::filesystem;

AssetDatabase& Resources::Assets() {
    static AssetDatabase database;
    return database;
}

void Resources::SetContentRoot(const std::string& dir) {
    // Set before the load, so that files looked up through ContentFiles while assets load already
    // resolve under the new root.
    ContentFiles::SetRoot(dir);  // the files that assets name are found under the same folder
    Assets().Load(dir);
}

const std::string& Resources::ContentRoot() {
    return Assets().ContentRoot();
}

void Resources::Clear() {
    Assets().Clear();
    ContentFiles::SetRoot({});
}

Asset* Resources::Load(const std::string& path) {
    if (!IsPlainRelativePath(path)) {
        Log::Error("Resources: refused '" + path + "': it leads out of the content folder");
        return nullptr;
    }
    // Different spellings must reach the same key: "UI/./Button" becomes "UI/Button".
    const std::string normal = fs::path(path).lexically_normal().generic_string();
    if (Asset* asset = Assets().FindResource(normal)) return asset;

    const fs::path root(ContentRoot());
    const fs::path file = root / "Resources" / (normal + ".json");
    // The error_code overload keeps a failed file check from throwing; the result is null on every
    // branch below.
    std::error_code ec;
    if (!root.empty() && fs::exists(file, ec) && !IsInsideFolder(file, root))
        Log::Error("Resources: refused '" + path + "': it leads out of the content folder");
    else if (!root.empty() && fs::exists(file, ec))
        Log::Error("Resources: '" + path + "' has no loadable asset");
    else
        Log::Error("Resources: nothing at '" + path + "'");
    return nullptr;
}

void Resources::reportWrongType(const std::string& path, const Asset& asset, const std::type_info& expected) {
    Log::Error("Resources: '" + path + "' is a " + TypeName(typeid(asset)) + ", not a " + TypeName(expected));
}

}  // namespace Engine
