#pragma once

#include "engine/content/EnumNames.h"

namespace Engine {

// The built-in meshes (see Primitives.h for their shapes).
#define ENGINE_PRIMITIVE_TYPES(X) \
    X(None, 0)                    \
    X(Cube, 1)                    \
    X(Sphere, 2)                  \
    X(Plane, 3)                   \
    X(Quad, 4)                    \
    X(Cylinder, 5)                \
    X(Capsule, 6)
ENGINE_NAMED_ENUM(PrimitiveType, ENGINE_PRIMITIVE_TYPES);

}  // namespace Engine
