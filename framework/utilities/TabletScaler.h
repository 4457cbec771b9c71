#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class CanvasScaler;
}

namespace Quillon::Utilities {

// Makes the canvas scaler on its own object scale the interface by the screen's height on tablet-shaped
// and landscape screens. With the screen's proportions reduced to h:w (height to width), the match becomes
// 1 when h - w <= 1 (3:4, square, any landscape) except on a 1:2 screen, 0.5 when h - w = 2 (3:5), and
// otherwise stays as authored (9:16 and 1:2 phones). It decides when it wakes and again whenever the screen
// changes while it is enabled, each time from the authored match; a screen with no width or no height changes
// nothing.
class TabletScaler final : public Engine::Component {
  public:
    void OnValidate() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The greatest common divisor by Euclid's remainder loop; GCD(n, 0) is n.
    static int GCD(int num1, int num2);

  private:
    void setRefs();
    void checkResolution();

    Engine::CanvasScaler* m_CanvasScaler = nullptr;
    float m_AuthoredMatch = 0.0f;
};

}  // namespace Quillon::Utilities
