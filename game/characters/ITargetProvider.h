#pragma once

#include <glm/vec3.hpp>

namespace Gameplay::Characters {

// Where the current walk of a character goes.
class ITargetProvider {
  public:
    virtual ~ITargetProvider() = default;
    virtual glm::vec3 TargetPosition() const = 0;
};

}  // namespace Gameplay::Characters
