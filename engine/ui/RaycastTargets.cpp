#include "engine/ui/RaycastTargets.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

bool hasClickHandler(const GameObject& object) {
    if (!object.GetComponent<IPointerClickHandler>()) return false;
    for (const auto& component : object.Components())
        if (component->IsActiveAndEnabled() && dynamic_cast<const IPointerClickHandler*>(component.get()))
            return true;
    return false;
}

// The raycast rules, stated once for every question the event system answers: one walk of the scene
// that finds every raycast target that is drawn, in drawing order, and every button on an object the
// walk reaches, in scene order. A target is drawn when its object and every parent are switched on, it
// is below a canvas with every canvas on the way enabled, and no enabled canvas group on it or above lets
// raycasts through (blocksRaycasts off). Branches holding no canvas at all are skipped: nothing in them
// can be hit. Every field the walk reads is noted with the value it read.
class DrawnWalk {
  public:
    DrawnWalk(const std::unordered_set<const GameObject*>& canvasBranches,
              std::vector<RaycastTarget>& targets, std::vector<Button*>& buttons,
              std::vector<std::pair<const bool*, bool>>& flags,
              std::vector<std::pair<const int*, int>>& numbers)
        : m_canvasBranches(canvasBranches),
          m_targets(targets),
          m_buttons(buttons),
          m_flags(flags),
          m_numbers(numbers) {}

    void Visit(const GameObject& object, const Canvas* canvas, bool blocks, const GameObject* clickObject) {
        if (!object.ActiveSelf()) return;
        if (!canvas && !m_canvasBranches.count(&object)) return;
        if (const Canvas* own = object.GetComponent<Canvas>()) {
            if (!own->Enabled()) return;
            if (!canvas) {
                canvas = own;
                m_numbers.emplace_back(&own->sortingOrder, own->sortingOrder);
            }
        }
        if (object.GetComponent<CanvasGroup>())
            for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
                if (!group->Enabled()) continue;
                m_flags.emplace_back(&group->blocksRaycasts, group->blocksRaycasts);
                if (!group->blocksRaycasts) blocks = false;
            }
        if (hasClickHandler(object)) clickObject = &object;
        if (canvas && blocks && object.GetComponent<Graphic>()) {
            const RectTransform* rect = object.GetComponent<RectTransform>();
            for (const Graphic* graphic : object.GetComponents<Graphic>()) {
                m_flags.emplace_back(&graphic->raycastTarget, graphic->raycastTarget);
                if (rect && graphic->raycastTarget && graphic->IsActiveAndEnabled())
                    m_targets.push_back(RaycastTarget{rect, graphic, canvas->sortingOrder, clickObject});
            }
        }
        if (object.GetComponent<Button>())
            for (Button* button : object.GetComponents<Button>()) m_buttons.push_back(button);
        for (const auto& child : object.Children()) Visit(*child, canvas, blocks, clickObject);
    }

  private:
    const std::unordered_set<const GameObject*>& m_canvasBranches;
    std::vector<RaycastTarget>& m_targets;
    std::vector<Button*>& m_buttons;
    std::vector<std::pair<const bool*, bool>>& m_flags;
    std::vector<std::pair<const int*, int>>& m_numbers;
};

template <class T>
bool stillRead(const std::vector<std::pair<const T*, T>>& read) {
    for (const auto& [field, value] : read)
        if (*field != value) return false;
    return true;
}

std::uint64_t stampOf(const RectTransform* rect) {
    return rect ? rect->transform().WorldStamp() : 0;
}

}  // namespace

const std::unordered_set<const GameObject*>& RaycastTargets::canvasBranches() {
    if (m_branchesShape != GameObject::ShapeVersion()) {
        m_canvasBranches.clear();
        for (const Canvas* canvas : m_scene.FindObjectsOfType<Canvas>(true))
            for (const GameObject* o = &canvas->gameObject(); o && m_canvasBranches.insert(o).second;
                 o = o->Parent()) {
            }
        m_branchesShape = GameObject::ShapeVersion();
    }
    return m_canvasBranches;
}

bool RaycastTargets::walkStale() const {
    return !m_walked || m_walkHierarchy != GameObject::HierarchyVersion() ||
           m_walkActivity != Component::ActivityVersion() || !stillRead(m_readFlags) ||
           !stillRead(m_readNumbers);
}

void RaycastTargets::walk() {
    m_targets.clear();
    m_buttons.clear();
    m_buttonRects.clear();
    m_readFlags.clear();
    m_readNumbers.clear();
    DrawnWalk walk(canvasBranches(), m_targets, m_buttons, m_readFlags, m_readNumbers);
    for (const auto& root : m_scene.Roots()) walk.Visit(*root, nullptr, true, nullptr);
    for (const Button* button : m_buttons)
        m_buttonRects.push_back(button->gameObject().GetComponent<RectTransform>());
    m_walkHierarchy = GameObject::HierarchyVersion();
    m_walkActivity = Component::ActivityVersion();
    m_walked = true;
}

bool RaycastTargets::gridStale() const {
    if (m_gridRects != RectTransform::Generation()) return true;
    for (std::size_t i = 0; i < m_targets.size(); ++i)
        if (m_targetStamps[i] != stampOf(m_targets[i].rect)) return true;
    return false;
}

void RaycastTargets::update() {
    if (walkStale()) {
        walk();
    } else if (!gridStale()) {
        return;
    }
    // The stamps are taken before the rectangles are read: a rectangle placed by being read (its
    // authored position applied) shows as changed at the next question.
    m_gridRects = RectTransform::Generation();
    m_targetStamps.clear();
    for (const RaycastTarget& target : m_targets) m_targetStamps.push_back(stampOf(target.rect));
    m_grid.Build(m_targets);
    // A button's centre moves only with its object, and so does every target that a tap on it could
    // reach (they are on it or below it): only a new grid can change which buttons are hit.
    m_hits.clear();
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (!m_buttonRects[i]) continue;
        const RaycastTarget* hit = m_grid.TopmostAt(m_buttonRects[i]->ScreenCenter());
        if (hit && hit->clickObject == &m_buttons[i]->gameObject()) m_hits.push_back(m_buttons[i]);
    }
}

GameObject* RaycastTargets::TopmostAt(glm::vec2 point) {
    update();
    const RaycastTarget* hit = m_grid.TopmostAt(point);
    return hit ? &hit->graphic->gameObject() : nullptr;
}

std::vector<Button*> RaycastTargets::Tappable() {
    update();
    std::vector<Button*> out;
    for (Button* button : m_hits)
        if (button->AcceptsClick()) out.push_back(button);
    return out;
}

}  // namespace Engine
