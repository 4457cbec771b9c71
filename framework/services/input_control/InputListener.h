#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Quillon::Services::InputControl {

// The scene's pointer receiver: passes on every press and release that the UI event system delivers
// to it, with the pointer's position in screen pixels. What area it covers is the scene's business
// (a full-screen transparent image under the popups hears every touch the popups let through).
class InputListener final : public Engine::Component,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler {
  public:
    Engine::Event<glm::vec2> OnInputDown;
    Engine::Event<glm::vec2> OnInputUp;

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;
};

}  // namespace Quillon::Services::InputControl
