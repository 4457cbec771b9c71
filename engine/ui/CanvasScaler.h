#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace Engine {

// Scales a root canvas with the screen: the interface is authored for `referenceResolution`, and the
// scale factor blends the width ratio and the height ratio of the screen to it in log space, so a
// match of 0 scales by the width, 1 by the height, and 0.5 takes their geometric mean. The match is
// clamped to [0, 1] when used.
class CanvasScaler final : public Component {
  public:
    glm::vec2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    // The factor for the current screen (Engine::Screen); 1 when the reference resolution or the screen
    // has no size.
    float ScaleFactor() const;

    void Fields(FieldVisitor& f) override;

  private:
    mutable bool m_reported = false;
};

}  // namespace Engine
