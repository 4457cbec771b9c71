/*
 * Turns presses and releases into calls on the handlers of UI objects. Press raycasts, remembers
 * per pointer id which objects would take the down and the click, and Release compares that record
 * with what lies under the pointer then. Mouse, touch and scripted taps all go through this pair.
 * Canvases are refreshed before each raycast, so hits are judged against the current layout.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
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

// Finds the nearest object, starting with the given one, that has an enabled handler of this kind.
// A hit on a button's label therefore resolves to the button, and a null start gives null.
template <class Handler>
GameObject* handlerObject(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent())
        if (!handlersOn<Handler>(*o).empty()) return o;
    return nullptr;
}

// Compares addresses only and never dereferences the object looked for, so the question can be
// asked about a pointer whose object is already gone.
bool contains(const GameObject& root, const GameObject* object) {
    if (&root == object) return true;
    for (const auto& child : root.Children())
        if (contains(*child, object)) return true;
    return false;
}

}  // namespace

GameObject* EventSystem::raycast(glm::vec2 position) {
    return m_targets.TopmostAt(position);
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
    // A pointer holds one press at a time. A second press without a release first ends the earlier
    // one at the new position, which can itself deliver a click.
    if (m_held.count(pointerId)) Release(position, pointerId);
    GameObject* hit = Raycast(position);
    Held held;
    held.event.pointerId = pointerId;
    held.event.position = held.event.pressPosition = position;
    held.event.pointerCurrentRaycast = hit;
    held.downTarget = handlerObject<IPointerDownHandler>(hit);
    held.clickTarget = handlerObject<IPointerClickHandler>(hit);
    held.event.pointerPress = held.downTarget ? held.downTarget : held.clickTarget;
    // Handlers get this copy and run after the press is stored, so one that releases the same
    // pointer finds its entry, and the event they read stays intact when the map changes.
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
    // The entry is taken out before any handler runs, so a handler that presses this pointer again
    // starts a fresh record that is not erased afterwards.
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
    // Press and release may hit different graphics as long as both lead to the same object: down
    // on a button's label and up on its background is a click, while sliding from one button to
    // another is not.
    if (!clickTarget || clickTarget != held.clickTarget) return false;
    // Every handler is asked before the first one runs, so what one click handler changes does not
    // alter who else receives this click. With none accepting, nothing is traced and the caller
    // gets false.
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
        // While any touch exists the mouse is ignored, even in a frame where no touch began or
        // ended, so a finger that also moves the mouse does not press twice.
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
    // The centre is read after this refresh; before it, the rectangle could still have its place
    // from an older layout.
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

// Works on the layout as it stands, so the caller refreshes the canvases first. The hit must
// resolve to this very button: a graphic drawn over its centre, or a click handler on a child that
// was hit, makes the answer false.
bool EventSystem::isTappable(const Button& button) {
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
    // The kept answer is brought up to date by the raycast targets, which is why the layout has to
    // be refreshed before asking.
    return m_targets.Tappable();
}

}  // namespace Engine
