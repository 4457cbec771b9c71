/*
 * Ties a graphic to its object's rect transform and to the canvas above it. Both are looked up on
 * each call rather than cached, so re-parenting counts from the next call.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform& Graphic::rectTransform() const {
    // Adds a missing rect transform, so even this const getter can change the object.
    return RectTransform::Require(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

float Graphic::EffectiveAlpha() const {
    return color.a * CanvasGroup::EffectiveAlpha(gameObject());
}

void Graphic::Fields(FieldVisitor& f) {
    f.Field("color", color);
    f.Field("raycastTarget", raycastTarget);
}

void Graphic::OnValidate() {
    RectTransform::Require(gameObject());
}
void Graphic::Awake() {
    RectTransform::Require(gameObject());
}

}  // namespace Engine
