#pragma once

#include "engine/render/MeshData.h"
#include "engine/render/PrimitiveType.h"

namespace Engine {

// The built-in shapes, each centred on its origin:
// - Cube: 1 unit along each axis; Sphere: radius 0.5;
// - Plane: 10 x 10 units in the xz plane, facing up (+y), 10 x 10 squares;
// - Quad: 1 x 1 unit in the xy plane, facing the viewer of a camera looking along +z (its normal is -z);
// - Cylinder and Capsule: radius 0.5, 2 units high along y (the capsule's ends are half spheres).
// None gives an empty mesh.
MeshData MakePrimitive(PrimitiveType type);

}  // namespace Engine
