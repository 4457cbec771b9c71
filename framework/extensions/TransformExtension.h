#pragma once

#include "engine/scene/Transform.h"

namespace Quillon::Extensions {

// Setters of one component of a transform's world position, local position or local scale, and
// snapping a transform onto a point (which becomes its parent).
class TransformExtension {
  public:
    static void SetX(Engine::Transform& transform, float x);
    static void SetY(Engine::Transform& transform, float y);
    static void SetZ(Engine::Transform& transform, float z);
    static void SetLocalX(Engine::Transform& transform, float x);
    static void SetLocalY(Engine::Transform& transform, float y);
    static void SetLocalZ(Engine::Transform& transform, float z);
    static void SetLocalScaleX(Engine::Transform& transform, float x);
    static void SetLocalScaleY(Engine::Transform& transform, float y);
    static void SetLocalScaleZ(Engine::Transform& transform, float z);
    // Parents the transform to target, at its origin and with no rotation of its own.
    static void SnapToPoint(Engine::Transform& transform, Engine::Transform& target);
    // As SnapToPoint, and the local scale becomes 1.
    static void SnapToPointWithScaleReset(Engine::Transform& transform, Engine::Transform& target);
};

}  // namespace Quillon::Extensions
