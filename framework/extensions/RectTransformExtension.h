#pragma once

#include "engine/ui/RectTransform.h"

namespace Quillon::Extensions {

// Sets one edge's offset from its anchor, measured inwards: Left and Bottom set the lower-left offset's
// x and y, Right and Top the upper-right offset's x and y negated. Each returns the rect transform.
class RectTransformExtension {
  public:
    static Engine::RectTransform& Left(Engine::RectTransform& rectTransform, float x);
    static Engine::RectTransform& Right(Engine::RectTransform& rectTransform, float x);
    static Engine::RectTransform& Bottom(Engine::RectTransform& rectTransform, float y);
    static Engine::RectTransform& Top(Engine::RectTransform& rectTransform, float y);
};

}  // namespace Quillon::Extensions
