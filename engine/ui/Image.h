#pragma once

#include "engine/content/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

// Image::FillMethod, below.
#define ENGINE_IMAGE_FILL_METHODS(X) \
    X(Horizontal, 0)                 \
    X(Vertical, 1)                   \
    X(Radial90, 2)                   \
    X(Radial180, 3)                  \
    X(Radial360, 4)

// A sprite (or, without one, a plain rectangle) tinted by the colour. The fill amount shows a part of
// it, from the fill origin along the fill method: horizontal from the left (origin 0) or right (1),
// vertical from the bottom (0) or top (1), radial clockwise or not from a side or corner. A fill
// amount of 1, the default, draws the whole image. Raycasts hit the whole rectangle whatever the fill.
class Image final : public Graphic {
  public:
    ENGINE_NAMED_MEMBER_ENUM(FillMethod, ENGINE_IMAGE_FILL_METHODS);

    Sprite* sprite = nullptr;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float FillAmount() const { return m_fillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);

    void Fields(FieldVisitor& f) override;

  private:
    float m_fillAmount = 1.0f;
};

}  // namespace Engine
