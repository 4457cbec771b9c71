#pragma once

#include <string_view>

namespace Quillon::Utilities {

// The names of the toon material's shader properties.
struct ToonMaterialNaming {
    static constexpr std::string_view Albedo = "_AlbedoMap";
    static constexpr std::string_view Specular = "_SpecularColor";
    static constexpr std::string_view DarkShadow = "_GoochDarkColor";
    static constexpr std::string_view Saturation = "_Saturation";
    static constexpr std::string_view Brightness = "_Brightness";
};

}  // namespace Quillon::Utilities
