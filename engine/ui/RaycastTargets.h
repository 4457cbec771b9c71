#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/ui/TargetGrid.h"

namespace Engine {

class Button;
class GameObject;
class RectTransform;
class Scene;

// What the event system's questions are answered from: the scene's raycast targets as drawn, and the
// buttons that a tap at their centre would reach, kept from one question to the next while nothing
// they depend on changed. The raycast rules are stated once, in the walk of RaycastTargets.cpp.
//
// What is kept, and what makes it stale:
// - the walk's lists (the targets in drawing order, the buttons in scene order, the object a tap on
//   each target reaches): the tree (GameObject::HierarchyVersion), any component's activity
//   (Component::ActivityVersion), or a value the walk read (a graphic's raycastTarget, a canvas group's
//   blocksRaycasts, a canvas's sortingOrder) no longer being what it read;
// - the grid of the targets' screen rectangles: new lists, any rectangle (RectTransform::Generation),
//   or the world matrix of a target (Transform::WorldStamp);
// - which buttons' centres hit their own targets: a new grid (a button moves only with the targets a
//   tap on it could reach, which are on it or below it).
// Whether a button takes clicks (interactable, its canvas groups) is asked afresh every time.
class RaycastTargets {
  public:
    explicit RaycastTargets(const Scene& scene) : m_scene(scene) {}

    // The object of the topmost drawn raycast target at a screen point, or null.
    GameObject* TopmostAt(glm::vec2 point);
    // Every button that a tap at its centre would click now, in scene order.
    std::vector<Button*> Tappable();

  private:
    void update();
    bool walkStale() const;
    bool gridStale() const;
    void walk();
    // Every object with a canvas on it or below, kept while the tree's shape stays the same.
    const std::unordered_set<const GameObject*>& canvasBranches();

    const Scene& m_scene;

    std::unordered_set<const GameObject*> m_canvasBranches;
    std::uint64_t m_branchesShape = 0;

    std::vector<RaycastTarget> m_targets;
    std::vector<Button*> m_buttons;
    std::vector<const RectTransform*> m_buttonRects;  // null for a button without one
    std::vector<std::pair<const bool*, bool>> m_readFlags;
    std::vector<std::pair<const int*, int>> m_readNumbers;
    std::uint64_t m_walkHierarchy = 0;
    std::uint64_t m_walkActivity = 0;
    bool m_walked = false;

    TargetGrid m_grid;
    std::vector<std::uint64_t> m_targetStamps;
    std::uint64_t m_gridRects = 0;

    std::vector<Button*> m_hits;
};

}  // namespace Engine
