/*
 * Keeps a material's colours and textures as two separate lists of named rows, searched from the
 * front on every access. A setter overwrites the matching row or appends one, so it adds no
 * duplicate names. A getter logs when nothing matches, so callers for whom absence is normal ask
 * the Has method first, as the main colour and texture accessors do.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Engine::Material);

namespace Engine {

namespace {
// The first match wins, so a later row loaded under the same name is shadowed.
template <class Row>
auto find(std::vector<Row>& rows, std::string_view name) {
    return std::find_if(rows.begin(), rows.end(), [name](const Row& r) { return r.name == name; });
}
template <class Row>
auto find(const std::vector<Row>& rows, std::string_view name) {
    return std::find_if(rows.begin(), rows.end(), [name](const Row& r) { return r.name == name; });
}
}  // namespace

void Material::ColorProperty::Fields(FieldVisitor& f) {
    f.Field("name", name);
    f.Field("value", value);
}

void Material::TextureProperty::Fields(FieldVisitor& f) {
    f.Field("name", name);
    BindRef(f, "texture", texture);
}

bool Material::HasColor(std::string_view name) const {
    return find(colors, name) != colors.end();
}

glm::vec4 Material::GetColor(std::string_view name) const {
    auto it = find(colors, name);
    if (it != colors.end()) return it->value;
    Log::Error("Material '" + Id() + "' has no colour property '" + std::string(name) + "'");
    // Differs from color(), which answers white for a missing main colour.
    return glm::vec4(0.0f);
}

void Material::SetColor(std::string_view name, glm::vec4 value) {
    auto it = find(colors, name);
    if (it != colors.end()) {
        it->value = value;
    } else {
        // The name is copied, so the caller's view need not outlive the call. Appending may move
        // the rows, which invalidates pointers and iterators into the list.
        colors.push_back({std::string(name), value});
    }
}

bool Material::HasTexture(std::string_view name) const {
    return find(textures, name) != textures.end();
}

Texture* Material::GetTexture(std::string_view name) const {
    auto it = find(textures, name);
    // A row that holds a null texture answers null without a log line; only a missing name is
    // reported.
    if (it != textures.end()) return it->texture;
    Log::Error("Material '" + Id() + "' has no texture property '" + std::string(name) + "'");
    return nullptr;
}

void Material::SetTexture(std::string_view name, Texture* texture) {
    auto it = find(textures, name);
    if (it != textures.end()) {
        it->texture = texture;
    } else {
        textures.push_back({std::string(name), texture});
    }
}

std::unique_ptr<Material> Material::Clone() const {
    // Both lists are duplicated, so setting a property on the copy leaves this material alone, but
    // the rows still point at the same textures.
    auto copy = std::make_unique<Material>(*this);
    copy->SetId(Id() + " (Instance)");
    return copy;
}

void Material::Fields(FieldVisitor& f) {
    Bind(f, "shader", shader);
    Bind(f, "colors", colors);
    Bind(f, "textures", textures);
}

}  // namespace Engine
