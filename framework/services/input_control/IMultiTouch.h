#pragma once

#include "engine/core/Event.h"

namespace Quillon::Services::InputControl {

// Two-finger pinch, in inches: how far the first two fingers moved apart (positive) or together since
// the two-finger touch began (TouchZoom) and since the previous frame (TouchZoomDelta).
class IMultiTouch {
  public:
    virtual ~IMultiTouch() = default;

    virtual float TouchZoom() const = 0;
    virtual float TouchZoomDelta() const = 0;

    Engine::Event<float> OnTouchZoomDelta;
    Engine::Event<float> OnTouchZoom;
};

}  // namespace Quillon::Services::InputControl
