#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

class GameObject;
class Graphic;
class RectTransform;

// A raycast target as drawn: its rectangle and graphic, the sorting order of the canvas it is drawn
// with, and the object whose click handlers a tap on it would reach (null: none).
struct RaycastTarget {
    const RectTransform* rect = nullptr;
    const Graphic* graphic = nullptr;
    int sortingOrder = 0;
    const GameObject* clickObject = nullptr;
};

// Raycast targets, listed in drawing order, bucketed by the screen cells their rectangles cover,
// topmost first in each cell, so that finding the topmost target under a point looks only at the
// targets near it. Points and rectangles outside the covered area fall into its border cells, so no
// target that holds a point is ever missed. A higher sorting order is on top of any drawing position;
// within one, drawn later is on top. The grid reads the targets' rectangles when built and keeps a
// reference to the list it was built from.
class TargetGrid {
  public:
    void Build(const std::vector<RaycastTarget>& targets);
    // The topmost target whose drawn rectangle holds the point, or null.
    const RaycastTarget* TopmostAt(glm::vec2 point) const;

  private:
    // The cell at column x, row y; both lie in [0, m_side).
    std::size_t index(int x, int y) const;
    int cell(float value, int axis) const;

    const std::vector<RaycastTarget>* m_targets = nullptr;
    glm::vec2 m_lo{0.0f}, m_hi{0.0f};
    int m_side = 4;  // cells along each axis
    std::vector<std::vector<std::size_t>> m_cells;
};

}  // namespace Engine
