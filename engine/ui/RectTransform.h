#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace Engine {

class Canvas;
class GameObject;

// The rectangle of a UI object, placed relative to its parent's rectangle. Anchors (fractions of the
// parent's rectangle) pick a reference area; the pivot is the point of the object's own rectangle, as a
// fraction of its size, that the anchored position places and that scaling and rotation turn about. The
// size is the anchored area's size plus the size delta; the offsets are the corners' distances from the
// anchors, derived from the anchored position and the size delta.
//
// The object's Transform stays the one truth for position, rotation and scale: its local position is
// the pivot in the parent's rectangle space, so world-space moves and re-parenting keep both views in
// step. Changing a rectangle (its anchors, pivot or size) keeps the anchored positions of the object
// and of every rect transform beneath it, as a layout does. A new rect transform starts at anchored
// position (0, 0); an authored anchored position is applied once the parents exist (at the latest when
// the scene validates), so the object's own authored "position" x and y do not count for UI objects.
// Under a screen-space canvas world units are screen pixels, origin bottom left.
class RectTransform final : public Component {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform();
    ~RectTransform() override;

    glm::vec2 AnchorMin() const { return m_anchorMin; }
    glm::vec2 AnchorMax() const { return m_anchorMax; }
    glm::vec2 Pivot() const { return m_pivot; }
    glm::vec2 SizeDelta() const { return m_sizeDelta; }
    glm::vec2 AnchoredPosition() const;
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;

    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetPivot(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    // Makes the rectangle `size` wide (or high) whatever the anchors stretch it by.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the object to one edge of its parent, `inset` in from it, with the given size along that
    // axis (what a layout group does to its children).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in the object's own space: its pivot is the origin. Canvas units below a canvas.
    Rect GetRect() const;
    // The four corners in world space: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // The smallest screen rectangle (pixels, origin bottom left) holding the corners; under a
    // screen-space canvas world and screen coincide.
    Rect ScreenRect() const;
    glm::vec2 ScreenCenter() const;
    // Whether a screen point lies on the rectangle as drawn, scale and rotation included. A rectangle
    // collapsed to no area (a zero scale) contains nothing.
    bool ContainsScreenPoint(glm::vec2 point) const;

    // The parent's rect transform, or null.
    RectTransform* ParentRect() const;
    // The outermost canvas above (or on) this object, or null.
    Canvas* RootCanvas() const;

    // A number that changes whenever any rectangle's anchors, pivot or size delta change, or a rect
    // transform is made, bound or destroyed: what a rectangle's size depends on, besides the tree.
    static std::uint64_t Generation() { return s_generation; }

    // The object's rect transform, added when it has none.
    static RectTransform& Require(GameObject& object);

    void Fields(FieldVisitor& f) override;
    void OnValidate() override;
    void Awake() override;

  private:
    glm::vec2 parentSize() const;
    glm::vec2 size() const;
    // The pivot's position in the parent's space when the anchored position is zero.
    glm::vec2 anchorReference() const;
    void applyPending() const;
    void placeAt(glm::vec2 anchoredPosition) const;
    // Runs a change of the rectangle, keeping the anchored positions of this object and all below it.
    template <class F>
    void reshape(F&& change);

    // Sizes are kept until any rectangle changes (a changed anchor, pivot or size delta anywhere) or the
    // tree does (see GameObject::HierarchyVersion): a size asked again in between costs a comparison, and one
    // asked after a change is worked out once, top-down through the parents it needs.
    static std::uint64_t s_generation;

    glm::vec2 m_anchorMin{0.5f};
    glm::vec2 m_anchorMax{0.5f};
    glm::vec2 m_pivot{0.5f};
    glm::vec2 m_sizeDelta{100.0f};
    mutable std::optional<glm::vec2> m_pendingPosition;
    mutable glm::vec2 m_size{0.0f};
    mutable std::uint64_t m_sizeGeneration = 0;
    mutable std::uint64_t m_sizeHierarchy = 0;
};

}  // namespace Engine
