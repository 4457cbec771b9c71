#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// The enabled handlers of one kind on one object, taken before any of them runs.
template <class Handler>
std::vector<Handler*> handlersOn(const GameObject& object) {
    std::vector<Handler*> out;
    for (const auto& component : object.Components())
        if (auto* handler = dynamic_cast<Handler*>(component.get());
            handler && component->IsActiveAndEnabled())
            out.push_back(handler);
    return out;
}

template <class Handler>
GameObject* handlerObject(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent())
        if (!handlersOn<Handler>(*o).empty()) return o;
    return nullptr;
}

template <class Handler>
bool hasHandler(const GameObject& object) {
    if (!object.GetComponent<Handler>()) return false;
    for (const auto& component : object.Components())
        if (component->IsActiveAndEnabled() && dynamic_cast<const Handler*>(component.get())) return true;
    return false;
}

// A raycast target as drawn this frame, with the object whose click handlers a tap on it would reach.
struct Target {
    const RectTransform* rect = nullptr;
    const Graphic* graphic = nullptr;
    int sortingOrder = 0;
    const GameObject* clickObject = nullptr;
};

// The raycast rules, stated once for every question the event system answers: one walk of the scene
// that finds every raycast target that is drawn, in drawing order, and every button on an object the
// walk reaches, in scene order. A target is drawn when its object and every parent are switched on, it
// is below a canvas with every canvas on the way enabled, and no enabled canvas group on it or above lets
// raycasts through (blocksRaycasts off). Branches holding no canvas at all are skipped: nothing in them
// can be hit.
class DrawnWalk {
  public:
    explicit DrawnWalk(const std::unordered_set<const GameObject*>& canvasBranches)
        : m_canvasBranches(canvasBranches) {}

    void Visit(const GameObject& object, const Canvas* canvas, bool blocks, const GameObject* clickObject) {
        if (!object.ActiveSelf()) return;
        if (!canvas && !m_canvasBranches.count(&object)) return;
        if (const Canvas* own = object.GetComponent<Canvas>()) {
            if (!own->Enabled()) return;
            if (!canvas) canvas = own;
        }
        if (object.GetComponent<CanvasGroup>())
            for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
                if (group->Enabled() && !group->blocksRaycasts) blocks = false;
        if (hasHandler<IPointerClickHandler>(object)) clickObject = &object;
        if (canvas && blocks && object.GetComponent<Graphic>()) {
            const RectTransform* rect = object.GetComponent<RectTransform>();
            for (const Graphic* graphic : object.GetComponents<Graphic>())
                if (rect && graphic->raycastTarget && graphic->IsActiveAndEnabled())
                    targets.push_back(Target{rect, graphic, canvas->sortingOrder, clickObject});
        }
        if (object.GetComponent<Button>())
            for (Button* button : object.GetComponents<Button>()) buttons.push_back(button);
        for (const auto& child : object.Children()) Visit(*child, canvas, blocks, clickObject);
    }

    std::vector<Target> targets;
    std::vector<Button*> buttons;

  private:
    const std::unordered_set<const GameObject*>& m_canvasBranches;
};

// The targets bucketed by the screen cells their rectangles cover, topmost first in each cell, so that
// finding the topmost target under a point looks only at the targets near it. Points and rectangles
// outside the covered area fall into its border cells, so no target that holds a point is ever missed.
class TargetGrid {
  public:
    explicit TargetGrid(std::vector<Target> targets) : m_targets(std::move(targets)) {
        // About two targets to a cell when they are spread out.
        m_side = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(m_targets.size()) / 2.0)), 4, 128);
        m_cells.resize(static_cast<std::size_t>(m_side) * static_cast<std::size_t>(m_side));
        std::vector<Rect> rects;
        rects.reserve(m_targets.size());
        bool any = false;
        for (const Target& target : m_targets) {
            const Rect r = target.rect->ScreenRect();
            const bool finite =
                std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
            rects.push_back(finite ? r : Rect{0.0f, 0.0f, -1.0f, -1.0f});
            if (!finite) continue;
            m_lo = any ? glm::min(m_lo, glm::vec2(r.x, r.y)) : glm::vec2(r.x, r.y);
            m_hi = any ? glm::max(m_hi, glm::vec2(r.x + r.width, r.y + r.height))
                       : glm::vec2(r.x + r.width, r.y + r.height);
            any = true;
        }
        // Topmost first: a higher sorting order beats any drawing position; within one, drawn later is on
        // top.
        std::vector<std::size_t> order(m_targets.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
            if (m_targets[a].sortingOrder != m_targets[b].sortingOrder)
                return m_targets[a].sortingOrder > m_targets[b].sortingOrder;
            return a > b;
        });
        for (std::size_t i : order) {
            const Rect& r = rects[i];
            if (r.width < 0.0f || r.height < 0.0f) continue;
            const int x0 = cell(r.x, 0), x1 = cell(r.x + r.width, 0);
            const int y0 = cell(r.y, 1), y1 = cell(r.y + r.height, 1);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) m_cells[index(x, y)].push_back(i);
        }
    }

    // The topmost target whose drawn rectangle holds the point, or null.
    const Target* TopmostAt(glm::vec2 point) const {
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) return nullptr;
        for (std::size_t i : m_cells[index(cell(point.x, 0), cell(point.y, 1))])
            if (m_targets[i].rect->ContainsScreenPoint(point)) return &m_targets[i];
        return nullptr;
    }

  private:
    // The cell at column x, row y; both lie in [0, m_side).
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_side) + static_cast<std::size_t>(x);
    }
    int cell(float value, int axis) const {
        const float span = m_hi[axis] - m_lo[axis];
        if (!(span > 0.0f)) return 0;
        const float at = (value - m_lo[axis]) / span * static_cast<float>(m_side);
        if (!(at > 0.0f)) return 0;  // below, or not a number (an infinite span)
        return at >= static_cast<float>(m_side - 1) ? m_side - 1 : static_cast<int>(at);
    }

    std::vector<Target> m_targets;
    glm::vec2 m_lo{0.0f}, m_hi{0.0f};
    int m_side = 4;  // cells along each axis
    std::vector<std::vector<std::size_t>> m_cells;
};

bool contains(const GameObject& root, const GameObject* object) {
    if (&root == object) return true;
    for (const auto& child : root.Children())
        if (contains(*child, object)) return true;
    return false;
}

}  // namespace

const std::unordered_set<const GameObject*>& EventSystem::canvasBranches() const {
    if (m_branchesVersion != GameObject::HierarchyVersion()) {
        m_canvasBranches.clear();
        for (const Canvas* canvas : m_scene.FindObjectsOfType<Canvas>(true))
            for (const GameObject* o = &canvas->gameObject(); o && m_canvasBranches.insert(o).second;
                 o = o->Parent()) {
            }
        m_branchesVersion = GameObject::HierarchyVersion();
    }
    return m_canvasBranches;
}

GameObject* EventSystem::raycast(glm::vec2 position) const {
    DrawnWalk walk(canvasBranches());
    for (const auto& root : m_scene.Roots()) walk.Visit(*root, nullptr, true, nullptr);
    const TargetGrid grid(std::move(walk.targets));
    const Target* hit = grid.TopmostAt(position);
    return hit ? &hit->graphic->gameObject() : nullptr;
}

GameObject* EventSystem::Raycast(glm::vec2 position) {
    Canvas::RefreshAll(m_scene);
    return raycast(position);
}

bool EventSystem::inScene(const GameObject* object) const {
    for (const auto& root : m_scene.Roots())
        if (contains(*root, object)) return true;
    return false;
}

void EventSystem::Press(glm::vec2 position, int pointerId) {
    if (m_held.count(pointerId)) Release(position, pointerId);
    GameObject* hit = Raycast(position);
    Held held;
    held.event.pointerId = pointerId;
    held.event.position = held.event.pressPosition = position;
    held.event.pointerCurrentRaycast = hit;
    held.downTarget = handlerObject<IPointerDownHandler>(hit);
    held.clickTarget = handlerObject<IPointerClickHandler>(hit);
    held.event.pointerPress = held.downTarget ? held.downTarget : held.clickTarget;
    const PointerEventData event = held.event;
    GameObject* downTarget = held.downTarget;
    m_held[pointerId] = held;
    if (downTarget)
        for (IPointerDownHandler* handler : handlersOn<IPointerDownHandler>(*downTarget))
            handler->OnPointerDown(event);
}

bool EventSystem::Release(glm::vec2 position, int pointerId) {
    auto it = m_held.find(pointerId);
    if (it == m_held.end()) return false;
    Held held = it->second;
    m_held.erase(it);

    GameObject* hit = Raycast(position);
    PointerEventData event = held.event;
    event.position = position;
    event.pointerCurrentRaycast = hit;
    // A press target that left the scene meanwhile hears nothing more.
    if (held.downTarget && inScene(held.downTarget))
        for (IPointerUpHandler* handler : handlersOn<IPointerUpHandler>(*held.downTarget))
            handler->OnPointerUp(event);

    GameObject* clickTarget = handlerObject<IPointerClickHandler>(hit);
    if (!clickTarget || clickTarget != held.clickTarget) return false;
    std::vector<IPointerClickHandler*> accepting;
    for (IPointerClickHandler* handler : handlersOn<IPointerClickHandler>(*clickTarget))
        if (handler->AcceptsClick()) accepting.push_back(handler);
    if (accepting.empty()) return false;
    Trace::Record("tap", {{"path", clickTarget->Path()}});
    for (IPointerClickHandler* handler : accepting) handler->OnPointerClick(event);
    return true;
}

void EventSystem::ProcessInput() {
    const std::vector<Touch> touches = Input::Touches();
    if (!touches.empty()) {
        for (const Touch& touch : touches) {
            if (touch.phase == TouchPhase::Began) Press(touch.position, touch.fingerId);
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
                Release(touch.position, touch.fingerId);
        }
        return;
    }
    const glm::vec2 position = Input::MousePosition();
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    if (down && up) {
        // Both within one frame: the order follows from whether the button is held now.
        if (Input::GetMouseButton(0)) {
            Release(position, MousePointer);
            Press(position, MousePointer);
        } else {
            Press(position, MousePointer);
            Release(position, MousePointer);
        }
    } else if (down) {
        Press(position, MousePointer);
    } else if (up) {
        Release(position, MousePointer);
    }
}

bool EventSystem::TapObject(GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) {
        Log::Error("TapObject: '" + object.Path() + "' has no RectTransform");
        return false;
    }
    Canvas::RefreshAll(m_scene);
    const glm::vec2 centre = rect->ScreenCenter();
    Press(centre, ScriptedPointer);
    return Release(centre, ScriptedPointer);
}

bool EventSystem::TapPath(const std::string& path) {
    GameObject* object = m_scene.Find(path);
    if (!object) {
        Log::Error("TapPath: no object at '" + path + "'");
        return false;
    }
    return TapObject(*object);
}

bool EventSystem::isTappable(const Button& button) const {
    if (!button.AcceptsClick()) return false;
    const RectTransform* rect = button.gameObject().GetComponent<RectTransform>();
    if (!rect) return false;
    return handlerObject<IPointerClickHandler>(raycast(rect->ScreenCenter())) == &button.gameObject();
}

bool EventSystem::IsTappable(const Button& button) {
    Canvas::RefreshAll(m_scene);
    return isTappable(button);
}

std::vector<Button*> EventSystem::TappableButtons() {
    Canvas::RefreshAll(m_scene);
    DrawnWalk walk(canvasBranches());
    for (const auto& root : m_scene.Roots()) walk.Visit(*root, nullptr, true, nullptr);
    const TargetGrid grid(std::move(walk.targets));
    std::vector<Button*> out;
    for (Button* button : walk.buttons) {
        if (!button->AcceptsClick()) continue;
        const RectTransform* rect = button->gameObject().GetComponent<RectTransform>();
        if (!rect) continue;
        const Target* hit = grid.TopmostAt(rect->ScreenCenter());
        if (hit && hit->clickObject == &button->gameObject()) out.push_back(button);
    }
    return out;
}

}  // namespace Engine
