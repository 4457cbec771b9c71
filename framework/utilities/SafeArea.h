#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Quillon::Utilities {

// Keeps a rectangle of the interface inside the screen's safe area (clear of notches and rounded
// corners) by setting its anchors to the safe area's share of the screen; the offsets stay as authored,
// so an object authored with zero offsets fills exactly the safe area. It fits when it wakes and again
// whenever the screen changes (a resize, a rotation) while it is enabled. A screen with no width or no
// height leaves the anchors as they are.
class SafeArea final : public Engine::Component {
  public:
    void SetRefs();

    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void updateCanvasRect();

    Engine::RectTransform* m_RectTransform = nullptr;
};

}  // namespace Quillon::Utilities
