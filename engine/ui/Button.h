#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

// A control that raises `onClick` when tapped. A tap reaches it only while it is active and enabled,
// interactable, and every canvas group above it is interactable; the tap itself must land on it (its own
// graphic or a child's) with nothing drawn over it, and press and release must hit the same button. Every
// accepted click is also announced class-wide, on OnAnyClick, right before the button's own listeners run
// (for a click sound, say).
class Button final : public Component, public IPointerClickHandler {
  public:
    bool interactable = true;
    Event<> onClick;
    inline static Event<Button&> OnAnyClick;

    // Its own switch and the canvas groups above.
    bool IsInteractable() const;

    void OnPointerClick(const PointerEventData& event) override;
    bool AcceptsClick() const override;

    void Fields(FieldVisitor& f) override;
};

}  // namespace Engine
