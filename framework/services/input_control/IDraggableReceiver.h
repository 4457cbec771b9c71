#pragma once

namespace Quillon::Services::InputControl {

class IDraggable;

// A scene object that takes a dragged object dropped onto it.
class IDraggableReceiver {
  public:
    virtual ~IDraggableReceiver() = default;
    virtual void Receive(IDraggable* draggable) = 0;
};

}  // namespace Quillon::Services::InputControl
