#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace Engine

namespace Utilities::Creatives {

// A picture of a hand that follows the pointer, for recording videos of the game: S shows it and H hides
// it (both in one frame: hidden), and while it is shown the "Clicked" image replaces the "Default" one
// while the primary button is held. The hand's rectangle follows the pointer every frame, shown or not;
// its anchored position is the pointer's pixel position over the first canvas's scale factor, so it
// belongs anchored to the lower-left corner of a screen-spanning rectangle. Nothing in the game refers to
// it; it works on its own wherever the scene holds one. An image is switched on and off with its object.
class CreativeHand final : public Engine::Component {
  public:
    void OnValidate() override;
    void Awake() override;
    void Update() override;

    bool IsShown() const { return m_IsShown; }

  private:
    void setRefs();
    void handleVisibility();
    void handleClickAnimation();
    void updateActive(Engine::Image* image);

    Engine::RectTransform* m_Target = nullptr;
    Engine::Image* m_Default = nullptr;
    Engine::Image* m_Clicked = nullptr;
    bool m_IsShown = false;
    Engine::Image* m_Active = nullptr;
    Engine::Canvas* m_Canvas = nullptr;
};

}  // namespace Utilities::Creatives
