/*
 * Clamps the fill amount and binds the image's fields.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Sprite.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::Image);

namespace Engine {

void Image::SetFillAmount(float amount) {
    m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Fields(FieldVisitor& f) {
    Graphic::Fields(f);
    BindRef(f, "sprite", sprite);
    f.Field("preserveAspect", preserveAspect);
    Bind(f, "fillMethod", fillMethod);
    f.Field("fillOrigin", fillOrigin);
    f.Field("fillClockwise", fillClockwise);
    // Bound straight to the member, so the visitor can leave a value outside the range; the call
    // below brings 1.5 back to 1.
    f.Field("fillAmount", m_fillAmount);
    SetFillAmount(m_fillAmount);
}

}  // namespace Engine
