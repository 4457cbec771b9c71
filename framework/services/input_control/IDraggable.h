#pragma once

#include <glm/vec3.hpp>

namespace Quillon::Services::InputControl {

// A scene object that can be picked up by a press, dragged along the surface under the pointer (world
// positions) and let go.
class IDraggable {
  public:
    virtual ~IDraggable() = default;
    virtual void Grab() = 0;
    virtual void Drag(glm::vec3 position) = 0;
    virtual void Release(bool isTarget) = 0;
};

}  // namespace Quillon::Services::InputControl
