#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class RectTransform;

// Lines up the active children of its object in a row (horizontal) or a column (vertical), from the
// left or the top, inside the padding, `spacing` apart. Along the line, a child keeps its own size unless
// the group controls that size and force-expands it, in which case the children share the free length
// equally; force-expand without control spreads the children's slots instead. Across the line a child is
// stretched to the inner size only when that size is both controlled and force-expanded; otherwise it
// keeps its size. Whatever is left over is distributed by `childAlignment`. The canvas refreshes every
// group each frame and before each raycast, so a changed padding shows at the next of either; a refresh
// re-arranges only when something the arrangement depends on differs from what it left (its own size and
// fields, which children are active, their pivots and the anchors, sizes and positions it gave them).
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
    // Places the children when anything the arrangement depends on has changed since the last one.
    void Refresh();

    void Fields(FieldVisitor& f) override;
    void OnValidate() override;

  protected:
    explicit LayoutGroup(bool vertical) : m_vertical(vertical) {}

  private:
    void activeChildren(std::vector<RectTransform*>& out) const;
    // Every value the arrangement reads or writes, in a fixed order.
    void inputs(const std::vector<RectTransform*>& children, std::vector<float>& out) const;

    bool m_vertical;
    std::vector<RectTransform*> m_arranged;
    std::vector<float> m_arrangedInputs;
    std::vector<RectTransform*> m_scratchChildren;
    std::vector<float> m_scratchInputs;
};

}  // namespace Engine
