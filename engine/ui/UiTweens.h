#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;
}  // namespace Engine

namespace Engine::Tweens {

// Tweens of UI values. Each targets the component it animates (Tweens::Kill(&group) stops a fade),
// except the rect transform's: a rect transform and its object's transform are one thing on screen, so
// those target the Transform, and Tweens::Kill(&rect.transform()) stops every move, scale and punch of
// the object, transform tweens included. Like every value tween they read the start value when they
// start; chain SetRelative() for a move by an offset rather than to a place.

// The group's alpha.
Tween Fade(CanvasGroup& group, float endAlpha, float duration);
// The graphic's colour alpha, keeping red, green and blue.
Tween Fade(Graphic& graphic, float endAlpha, float duration);
Tween Color(Graphic& graphic, glm::vec4 endColor, float duration);
Tween FillAmount(Image& image, float endAmount, float duration);
// The anchored position, whole or one axis.
Tween AnchorPos(RectTransform& rect, glm::vec2 endPosition, float duration);
Tween AnchorPosX(RectTransform& rect, float endX, float duration);
Tween AnchorPosY(RectTransform& rect, float endY, float duration);
// The slider's value through SetValue: clamped, and every change announced.
Tween Value(Slider& slider, float endValue, float duration);
// Swings the anchored position towards start + punch and settles back on the start (see Punch).
Tween PunchAnchorPos(RectTransform& rect, glm::vec2 punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
// The local scale of the rect transform's object (the transform tween of that name).
Tween Scale(RectTransform& rect, glm::vec3 endScale, float duration);

}  // namespace Engine::Tweens
