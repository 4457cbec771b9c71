#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"

namespace Quillon::Services::InputControl {

// Presses, releases and drags. Press and release events carry the pointer's position in screen pixels;
// drags are in inches, scaled per axis by the configured sensitivity: Drag since the press, DeltaDrag
// since the previous fixed step.
class IBaseInput {
  public:
    virtual ~IBaseInput() = default;

    virtual glm::vec2 DeltaDrag() const = 0;
    virtual glm::vec2 Drag() const = 0;
    virtual bool IsInputDown() const = 0;
    // The pointer position in inches.
    virtual glm::vec3 MousePosNormalized() const = 0;

    Engine::Event<glm::vec2> OnDrag;
    Engine::Event<glm::vec2> OnDragDelta;
    Engine::Event<glm::vec2> OnInputDown;
    Engine::Event<glm::vec2> OnInputUp;
};

}  // namespace Quillon::Services::InputControl
