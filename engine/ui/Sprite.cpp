/*
 * Visits a sprite's file path and, after loading, drops one that could lead out of the Art folder.
 */
#include "engine/ui/Sprite.h"

#include <filesystem>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Engine::Sprite);

namespace Engine {

void Sprite::Fields(FieldVisitor& f) {
    f.Field("file", file);
}

void Sprite::OnAfterLoad() {
    if (file.empty()) return;
    const std::filesystem::path path(file);
    // A root name is tested separately because a Windows path such as "C:Heart.png" has one
    // without being absolute.
    bool escapes = path.is_absolute() || path.has_root_name();
    // Whole path parts are compared, so "a..b.png" passes while "Icons/../Heart.png" is refused.
    for (const auto& part : path)
        if (part == "..") escapes = true;
    if (!escapes) return;
    Log::Error("Sprite '" + Id() + "': file '" + file + "' is outside the Art folder");
    file.clear();
}

}  // namespace Engine
