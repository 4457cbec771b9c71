#pragma once

#include <optional>

#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace Engine {

// A simple shape that ray casts can hit (Physics), placed by its object's transform and filtered by its
// object's layer. Only an enabled collider on an object that is active in the hierarchy takes part. A ray
// hits a shape where it enters it: a ray that starts inside a shape does not hit that shape.
class Collider : public Component {
  public:
    // Where `ray` (a unit direction) enters the shape within `maxDistance`, or nothing.
    virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) = 0;
};

}  // namespace Engine
