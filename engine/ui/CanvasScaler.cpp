/*
 * Computes the scale factor from the current screen size on each call, so a resize needs no
 * notification; the only state kept is whether the missing reference resolution was already
 * logged.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::CanvasScaler);

namespace Engine {

float CanvasScaler::ScaleFactor() const {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || width <= 0.0f || height <= 0.0f) {
        // Only a bad reference resolution is logged, and once per component; a screen without size
        // quietly gives 1.
        if (!m_reported && (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)) {
            m_reported = true;
            Log::Error("CanvasScaler on '" + gameObject().Path() + "' has no reference resolution");
        }
        return 1.0f;
    }
    const float logWidth = std::log2(width / referenceResolution.x);
    const float logHeight = std::log2(height / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For a reference of 800x600 and a 1600x600 screen the logs are 1 and 0, so match 0 gives 2,
    // match 1 gives 1 and match 0.5 gives about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Fields(FieldVisitor& f) {
    f.Field("referenceResolution", referenceResolution);
    f.Field("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace Engine
