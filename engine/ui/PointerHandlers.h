#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Interfaces a component implements (beside deriving Component) to hear the UI event system. A press
// goes to the nearest object, from the topmost raycast target under the pointer up through its parents,
// that has an enabled down handler; the release goes to the same object's up handlers wherever the
// pointer is then; a click goes to the nearest click handler above the raycast target when press and
// release found the same one.

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
    // Whether a click would do anything now; a click on a handler that says no is not delivered.
    virtual bool AcceptsClick() const { return true; }
};

}  // namespace Engine
