#include "engine/content/Instantiate.h"

#include "engine/content/ObjectBuilder.h"
#include "engine/content/ObjectSource.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace Engine {

GameObject* Instantiate(const GameObject& original, GameObject& parent) {
    const std::shared_ptr<const ObjectSource>& source = original.Source();
    if (!source) {
        Log::Error("Instantiate: '" + original.Path() + "' was not built from content and cannot be copied");
        return nullptr;
    }
    PendingReferences references;
    // The description was read once already: its faults were reported then, and so were its references,
    // except those of a template that lead out of it.
    ObjectBuilder builder(ReadContext{source->Base().file, &references, true, false}, Resources::Assets());
    auto copy = builder.Rebuild(*source);
    if (!copy) return nullptr;

    GameObject& root = *copy;
    const Scene* scene = parent.GetScene();
    // A template's references out of its own tree were never resolved: they are news on every copy.
    if (!original.GetScene())
        for (PendingReference& reference : references.objects)
            reference.report = !reference.prefab && !FindInCopy(root, source->path, reference.target);
    ResolveAssetReferences(references.assets, Resources::Assets());
    ResolveObjectReferences(
        references.objects,
        [&](const std::string& path) -> std::optional<GameObject*> {
            if (auto own = FindInCopy(root, source->path, path)) return own;
            return scene ? scene->Find(path) : nullptr;
        },
        Resources::Assets());
    ValidateTree(root);
    return &parent.AddChild(std::move(copy));
}

GameObject* Instantiate(const Prefab& prefab, GameObject& parent) {
    if (!prefab.Root()) {
        Log::Error("Instantiate: prefab '" + prefab.Id() + "' has no object");
        return nullptr;
    }
    return Instantiate(*prefab.Root(), parent);
}

}  // namespace Engine
