#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/EnumNames.h"

namespace Engine {

class Texture;

// How a material is shaded:
// - Lit: base colour times base map, lit by the scene's directional lights over a soft ambient light;
// - Unlit: base colour times base map, as it stands;
// - RadialGradient: unlit, from "_ColorIn" at the centre of the uv square to "_ColorOut" at its edge.
#define ENGINE_SHADER_KINDS(X) \
    X(Lit, 0)                  \
    X(Unlit, 1)                \
    X(RadialGradient, 2)
ENGINE_NAMED_ENUM(ShaderKind, ENGINE_SHADER_KINDS);

// The look of a surface: a shader kind and named colour and texture properties, authored as
//     {"type": "Material", "id": "Ground", "shader": "RadialGradient",
//      "colors": [{"name": "_ColorIn", "value": [1, 0.9, 0.8, 1]}, ...],
//      "textures": [{"name": "_BaseMap", "texture": "GroundTexture"}]}
// Reading a property the material lacks reports it and answers transparent black (colour) or null
// (texture); setting one adds it. The main colour is "_BaseColor" (white when absent) and the main
// texture "_BaseMap".
class Material : public Asset {
  public:
    static constexpr std::string_view MainColor = "_BaseColor";
    static constexpr std::string_view MainTexture = "_BaseMap";

    struct ColorProperty {
        std::string name;
        glm::vec4 value{1.0f};
        void Fields(FieldVisitor& f);
    };
    struct TextureProperty {
        std::string name;
        Texture* texture = nullptr;
        void Fields(FieldVisitor& f);
    };

    ShaderKind shader = ShaderKind::Lit;
    std::vector<ColorProperty> colors;
    std::vector<TextureProperty> textures;

    bool HasColor(std::string_view name) const;
    glm::vec4 GetColor(std::string_view name) const;
    void SetColor(std::string_view name, glm::vec4 value);
    bool HasTexture(std::string_view name) const;
    Texture* GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Texture* texture);

    glm::vec4 color() const { return HasColor(MainColor) ? GetColor(MainColor) : glm::vec4(1.0f); }
    void SetColor(glm::vec4 value) { SetColor(MainColor, value); }
    Texture* mainTexture() const { return HasTexture(MainTexture) ? GetTexture(MainTexture) : nullptr; }
    void SetMainTexture(Texture* texture) { SetTexture(MainTexture, texture); }

    // A copy with every property, named after this one with " (Instance)" appended.
    std::unique_ptr<Material> Clone() const;

    void Fields(FieldVisitor& f) override;
};

}  // namespace Engine
