/*
 * Hands out one texture per file name and refuses paths outside the folder. Shared keys its table
 * on the exact string, so two spellings of one path give two textures.
 */
#include "engine/render/Texture.h"

#include <map>
#include <memory>

#include "engine/content/ContentFiles.h"
#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Engine::Texture);

namespace Engine {

Texture& Texture::Shared(const std::string& file) {
    static std::map<std::string, std::unique_ptr<Texture>> table;
    auto& slot = table[file];
    if (!slot) {
        slot = std::make_unique<Texture>();
        slot->SetId(file);
        slot->file = file;
        // Runs the path check by hand for a texture made in code. The id is set first because the
        // error message uses it.
        slot->OnAfterLoad();
    }
    return *slot;
}

void Texture::Fields(FieldVisitor& f) {
    f.Field("file", file);
}

void Texture::OnAfterLoad() {
    if (file.empty() || ContentFiles::IsContained(file)) return;
    Log::Error("Texture '" + Id() + "': file '" + file + "' is outside the Art folder");
    file.clear();
}

}  // namespace Engine
