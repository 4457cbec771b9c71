/*
 * Each setter reads the current offset pair, replaces one component and writes the pair back, so
 * the other axis keeps its value; the returned reference lets calls be chained.
 */
#include "framework/extensions/RectTransformExtension.h"

namespace Quillon::Extensions {

Engine::RectTransform& RectTransformExtension::Left(Engine::RectTransform& rectTransform, float x) {
    rectTransform.SetOffsetMin({x, rectTransform.OffsetMin().y});
    return rectTransform;
}

Engine::RectTransform& RectTransformExtension::Right(Engine::RectTransform& rectTransform, float x) {
    // The upper-right offset grows outwards, so an inset of 20 is stored as -20; Top does the same
    // for y.
    rectTransform.SetOffsetMax({-x, rectTransform.OffsetMax().y});
    return rectTransform;
}

Engine::RectTransform& RectTransformExtension::Bottom(Engine::RectTransform& rectTransform, float y) {
    rectTransform.SetOffsetMin({rectTransform.OffsetMin().x, y});
    return rectTransform;
}

Engine::RectTransform& RectTransformExtension::Top(Engine::RectTransform& rectTransform, float y) {
    rectTransform.SetOffsetMax({rectTransform.OffsetMax().x, -y});
    return rectTransform;
}

}  // namespace Quillon::Extensions
