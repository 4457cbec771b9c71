/*
 * Turns a scene file into root objects and then links them. All builds share one context, so their
 * references gather in a single list that is resolved after the last root has joined the scene; an
 * object may therefore name one authored later in the file.
 */
#include "engine/content/SceneLoader.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/content/JsonFile.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Resources.h"

namespace Engine {

bool SceneLoader::Load(Scene& scene, const std::string& file) {
    auto document = ReadJsonFile(file, file);
    if (!document) return false;
    PendingReferences references;
    const ReadContext context{file, &references, true, true};
    const nlohmann::json& top = *document;
    auto objects = top.is_object() ? top.find("objects") : top.end();
    if (!top.is_object() || objects == top.end() || !objects->is_array()) {
        context.Error("objects", "expected an array");
        // Still true: the file was read, and the scene just gains no objects.
        return true;
    }

    ObjectBuilder builder(context, Resources::Assets());
    for (std::size_t i = 0; i < objects->size(); ++i) {
        auto root = builder.Build(document, (*objects)[i], ElementField("objects", i), "");
        if (root) scene.AddRoot(std::move(root));
    }
    ResolveAssetReferences(references.assets, Resources::Assets());
    // A null from Find is wrapped in a filled optional, so a missing path is reported instead of
    // being skipped silently.
    ResolveObjectReferences(
        references.objects,
        [&scene](const std::string& path) -> std::optional<GameObject*> { return scene.Find(path); },
        Resources::Assets());
    return true;
}

bool SceneLoader::LoadMain(Scene& scene) {
    return Load(scene,
                (std::filesystem::path(Resources::ContentRoot()) / "Scenes" / "Main.json").generic_string());
}

}  // namespace Engine
