#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastTargets.h"

namespace Engine {

class Button;
class GameObject;
class Scene;

// Routes pointer presses and releases on the screen to the UI of a scene. A raycast finds the topmost
// graphic under a point among the raycast targets that are drawn: active and enabled, below an active
// canvas, with no canvas group above that lets raycasts through (the rules are stated once, in the walk
// in RaycastTargets.cpp that every question here takes). Drawing order: canvases by sorting
// order (ties in scene order); within a canvas, children over their parent and later siblings over
// earlier ones. Handlers are found from that graphic up through its parents (see PointerHandlers.h).
//
// Real pointers (ProcessInput, the frame's input phase), scripted taps (TapObject) and the autoplayer's
// question (IsTappable) all take this one path, so a covered button, a button that is not interactable
// or one below a canvas group that is not interactable never takes a tap. Every click delivered to a
// handler is recorded in the trace as a `tap` line with the handler object's path, before it runs.
//
// Wire it into the frame with  loop.SetInputPhase([&events] { events.ProcessInput(); });
class EventSystem {
  public:
    static constexpr int MousePointer = -1;
    static constexpr int ScriptedPointer = -2;

    explicit EventSystem(Scene& scene) : m_scene(scene) {}
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Turns this frame's Engine::Input changes into presses and releases: the touches that began or
    // ended when there are touches this frame, otherwise the mouse's primary button.
    void ProcessInput();

    void Press(glm::vec2 position, int pointerId = MousePointer);
    // Answers whether a click was delivered.
    bool Release(glm::vec2 position, int pointerId = MousePointer);

    // Presses and releases at the centre of the object's rectangle as a pointer would. Answers whether a
    // click was delivered; an object without a rect transform is logged and not tapped.
    bool TapObject(GameObject& object);
    // The same for the object at a path from the scene root; a missing object is logged.
    bool TapPath(const std::string& path);

    // The object of the topmost raycast target at a screen point, or null.
    GameObject* Raycast(glm::vec2 position);
    // Whether a tap at the button's centre would click it now.
    bool IsTappable(const Button& button);
    // Every button of the scene that IsTappable, in scene order. The answer is kept between questions and
    // worked out again only from what changed (see RaycastTargets): asked every frame of an unchanged
    // screen, it costs a look at what the last answer read.
    std::vector<Button*> TappableButtons();

  private:
    struct Held {
        PointerEventData event;
        GameObject* downTarget = nullptr;
        GameObject* clickTarget = nullptr;
    };

    GameObject* raycast(glm::vec2 position);
    bool isTappable(const Button& button);
    bool inScene(const GameObject* object) const;

    Scene& m_scene;
    std::map<int, Held> m_held;
    RaycastTargets m_targets{m_scene};
};

}  // namespace Engine
