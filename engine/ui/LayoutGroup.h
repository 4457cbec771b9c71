#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

// Lines up the active children of its object in a row (horizontal) or a column (vertical), from the
// left or the top, inside the padding, `spacing` apart. Along the line, a child keeps its own size unless
// the group controls that size and force-expands it, in which case the children share the free length
// equally; force-expand without control spreads the children's slots instead. Across the line a child is
// stretched to the inner size only when that size is both controlled and force-expanded; otherwise it
// keeps its size. Whatever is left over is distributed by `childAlignment`. The canvas arranges every
// group each frame and before each raycast, so a changed padding shows at the next of either.
class LayoutGroup : public Component {
  public:
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // Places the children now.
    void Arrange();

    void Fields(FieldVisitor& f) override;
    void OnValidate() override;

  protected:
    explicit LayoutGroup(bool vertical) : m_vertical(vertical) {}

  private:
    bool m_vertical;
};

}  // namespace Engine
