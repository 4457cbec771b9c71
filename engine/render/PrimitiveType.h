#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"

namespace Engine {

// The built-in meshes (see Primitives.h for their shapes).
enum class PrimitiveType { None, Cube, Sphere, Plane, Quad, Cylinder, Capsule };

template <>
struct EnumNames<PrimitiveType> {
    static const std::vector<std::pair<std::string, PrimitiveType>>& Get();
};

}  // namespace Engine
