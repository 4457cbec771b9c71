/*
 * Arranges child rectangles in one pass along the line and one across it, and remembers the values
 * it ended with. Refresh gathers the current children and values into scratch vectors and calls
 * Arrange only when they differ from that record. Arrange takes the record after placing, so its
 * own writes to the children do not count as a change at the next Refresh.
 */
#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutGroup::activeChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    // Only direct children count, by their own active flag; one without a rect transform takes no
    // slot.
    for (const auto& child : gameObject().Children())
        if (child->ActiveSelf())
            if (RectTransform* rect = child->GetComponent<RectTransform>()) out.push_back(rect);
}

void LayoutGroup::inputs(const std::vector<RectTransform*>& children, std::vector<float>& out) const {
    out.clear();
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    const glm::vec2 size = own ? own->GetRect().Size() : glm::vec2(0.0f);
    out.insert(out.end(), {size.x, size.y, static_cast<float>(padding.left),
                           static_cast<float>(padding.right), static_cast<float>(padding.top),
                           static_cast<float>(padding.bottom), spacing, static_cast<float>(childAlignment),
                           childControlWidth ? 1.0f : 0.0f, childControlHeight ? 1.0f : 0.0f,
                           childForceExpandWidth ? 1.0f : 0.0f, childForceExpandHeight ? 1.0f : 0.0f});
    // Ten floats for each child follow the group's twelve. A field that influences the placement
    // must be added here, or changing it will not trigger a new arrangement.
    for (const RectTransform* child : children) {
        const glm::vec2 values[5] = {child->Pivot(), child->AnchorMin(), child->AnchorMax(),
                                     child->SizeDelta(), child->AnchoredPosition()};
        for (const glm::vec2& v : values) out.insert(out.end(), {v.x, v.y});
    }
}

void LayoutGroup::Refresh() {
    activeChildren(m_scratchChildren);
    inputs(m_scratchChildren, m_scratchInputs);
    // Before the first arrangement the recorded inputs are empty while the scratch ones never are,
    // so the first Refresh always arranges.
    if (m_scratchChildren == m_arranged && m_scratchInputs == m_arrangedInputs) return;
    Arrange();
}

void LayoutGroup::Arrange() {
    RectTransform& own = RectTransform::Require(gameObject());
    std::vector<RectTransform*> children;
    activeChildren(children);
    if (children.empty()) {
        // Recording the childless state lets later refreshes return early until something changes.
        m_arranged.clear();
        inputs(m_arranged, m_arrangedInputs);
        return;
    }

    const glm::vec2 size = own.GetRect().Size();
    const glm::vec2 inner(size.x - static_cast<float>(padding.Horizontal()),
                          size.y - static_cast<float>(padding.Vertical()));
    const glm::vec2 start(static_cast<float>(padding.left), static_cast<float>(padding.top));
    const glm::vec2 align = AlignmentFraction(childAlignment);
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const int along = m_vertical ? 1 : 0;
    const int across = 1 - along;
    const RectTransform::Edge edges[2] = {RectTransform::Edge::Left, RectTransform::Edge::Top};
    const float count = static_cast<float>(children.size());
    const float gaps = spacing * (count - 1.0f);

    // Along the line.
    std::vector<float> lengths;
    float total = gaps;
    for (RectTransform* child : children) {
        // With an inner width of 320, spacing 10 and three children, the gaps take 20 and each
        // controlled, expanded child gets 100. All lengths are measured before any child is moved.
        const float length =
            control[along] && expand[along] ? (inner[along] - gaps) / count : child->GetRect().Size()[along];
        lengths.push_back(length);
        total += length;
    }
    const float spare = inner[along] - total;
    // Three children 50 wide in the same 320 leave 150 spare, so each slot grows by 50; centred,
    // the first child sits 25 into its slot. When the children overflow, spare is negative and
    // slots do not spread: the alignment fraction shifts the whole line back instead.
    const bool spreadSlots = expand[along] && !control[along] && spare > 0.0f;
    const float slotExtra = spreadSlots ? spare / count : 0.0f;
    float position = start[along] + (spreadSlots ? 0.0f : spare * align[along]);
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->SetInsetAndSizeFromParentEdge(edges[along], position + slotExtra * align[along],
                                                   lengths[i]);
        position += lengths[i] + slotExtra + spacing;
    }

    // Across the line.
    for (RectTransform* child : children) {
        // The first pass set sizes only along the line, so this still reads the child's own size
        // across it.
        const float length =
            control[across] && expand[across] ? inner[across] : child->GetRect().Size()[across];
        const float inset = start[across] + (inner[across] - length) * align[across];
        child->SetInsetAndSizeFromParentEdge(edges[across], inset, length);
    }
    // Must run before the move below, which empties the local list.
    inputs(children, m_arrangedInputs);
    m_arranged = std::move(children);
}

void LayoutGroup::Fields(FieldVisitor& f) {
    Bind(f, "padding", padding);
    f.Field("spacing", spacing);
    Bind(f, "childAlignment", childAlignment);
    f.Field("childControlWidth", childControlWidth);
    f.Field("childControlHeight", childControlHeight);
    f.Field("childForceExpandWidth", childForceExpandWidth);
    f.Field("childForceExpandHeight", childForceExpandHeight);
}

void LayoutGroup::OnValidate() {
    RectTransform::Require(gameObject());
}

}  // namespace Engine
