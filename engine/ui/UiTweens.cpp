/*
 * Builds tweens that animate UI components by pairing a getter with a setter and handing both to
 * To or Punch. The lambdas capture the component by reference, so it must still exist whenever the
 * tween calls them. The target set at the end is the key by which the tween can be killed. Setters
 * that do extra work, such as the slider's, are called rather than bypassed.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Punch.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Engine::Tweens {

Tween Fade(CanvasGroup& group, float endAlpha, float duration) {
    return To<float>([&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, endAlpha,
                     duration)
        .SetTarget(&group);
}

Tween Fade(Graphic& graphic, float endAlpha, float duration) {
    return To<float>([&graphic] { return graphic.color.a; }, [&graphic](float a) { graphic.SetAlpha(a); },
                     endAlpha, duration)
        .SetTarget(&graphic);
}

Tween Color(Graphic& graphic, glm::vec4 endColor, float duration) {
    // Writes the whole colour, alpha included, so a Fade running on the same graphic would compete
    // with it for alpha.
    return To<glm::vec4>([&graphic] { return graphic.color; }, [&graphic](glm::vec4 c) { graphic.color = c; },
                         endColor, duration)
        .SetTarget(&graphic);
}

Tween FillAmount(Image& image, float endAmount, float duration) {
    return To<float>([&image] { return image.FillAmount(); }, [&image](float v) { image.SetFillAmount(v); },
                     endAmount, duration)
        .SetTarget(&image);
}

// Moves both axes at once; use the single-axis tweens below when x and y need different timing.
Tween AnchorPos(RectTransform& rect, glm::vec2 endPosition, float duration) {
    return To<glm::vec2>([&rect] { return rect.AnchoredPosition(); },
                         [&rect](glm::vec2 p) { rect.SetAnchoredPosition(p); }, endPosition, duration)
        .SetTarget(&rect.transform());
}

Tween AnchorPosX(RectTransform& rect, float endX, float duration) {
    return To<float>([&rect] { return rect.AnchoredPosition().x; },
                     [&rect](float x) {
                         // The current y is read again at this step rather than captured at the
                         // start, so an AnchorPosY tween can run at the same time without being
                         // overwritten.
                         rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
                     },
                     endX, duration)
        .SetTarget(&rect.transform());
}

Tween AnchorPosY(RectTransform& rect, float endY, float duration) {
    return To<float>([&rect] { return rect.AnchoredPosition().y; },
                     [&rect](float y) {
                         // The mirror of AnchorPosX: x is read afresh, so a tween on that axis
                         // keeps its progress.
                         rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
                     },
                     endY, duration)
        .SetTarget(&rect.transform());
}

Tween Value(Slider& slider, float endValue, float duration) {
    // With whole numbers on, in-between values are rounded by the slider, and steps that round to
    // the current value are dropped: 2.1 and 2.4 both give 2, so listeners hear of it once.
    return To<float>([&slider] { return slider.Value(); }, [&slider](float v) { slider.SetValue(v); },
                     endValue, duration)
        .SetTarget(&slider);
}

Tween PunchAnchorPos(RectTransform& rect, glm::vec2 punch, float duration, int vibrato, float elasticity) {
    // Takes an offset instead of an end value, so it goes through Punch rather than To.
    return Punch<glm::vec2>([&rect] { return rect.AnchoredPosition(); },
                            [&rect](glm::vec2 p) { rect.SetAnchoredPosition(p); }, punch, duration, vibrato,
                            elasticity)
        .SetTarget(&rect.transform());
}

Tween Scale(RectTransform& rect, glm::vec3 endScale, float duration) {
    // Passing the transform selects the overload for transforms, which also sets the target, so
    // none is set here.
    return Scale(rect.transform(), endScale, duration);
}

}  // namespace Engine::Tweens
