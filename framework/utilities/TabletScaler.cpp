/*
 * Chooses the canvas scaler's match from the screen's reduced proportions, at enabling and on
 * screen changes. checkResolution overwrites the scaler's own value, so Awake has to copy the
 * authored one before the first check.
 */
#include "framework/utilities/TabletScaler.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"

namespace Quillon::Utilities {

ENGINE_REGISTER_TYPE(Engine::Component, TabletScaler);

void TabletScaler::OnValidate() {
    setRefs();
}

void TabletScaler::setRefs() {
    m_CanvasScaler = gameObject().GetComponent<Engine::CanvasScaler>();
}

void TabletScaler::Awake() {
    setRefs();
    if (m_CanvasScaler) m_AuthoredMatch = m_CanvasScaler->matchWidthOrHeight;
}

void TabletScaler::OnEnable() {
    Engine::Screen::OnChanged.Add(*this, &TabletScaler::checkResolution);
    checkResolution();
}

void TabletScaler::OnDisable() {
    Engine::Screen::OnChanged.Remove(*this, &TabletScaler::checkResolution);
}

int TabletScaler::GCD(int num1, int num2) {
    while (num2 != 0) {
        const int remainder = num1 % num2;
        num1 = num2;
        num2 = remainder;
    }
    return num1;
}

void TabletScaler::checkResolution() {
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    if (!m_CanvasScaler || width <= 0 || height <= 0) return;
    // Both sides are positive here, so the divisor is at least 1.
    const int divisor = GCD(height, width);
    const int h = height / divisor;
    const int w = width / divisor;
    // A screen 2048 high and 1536 wide reduces to 4:3 and gets 1; 1920 by 1080 reduces to 16:9, a
    // difference of 7, and keeps the authored match.
    if (h - w <= 1 && height / width != 2)
        m_CanvasScaler->matchWidthOrHeight = 1.0f;
    else if (h - w == 2)
        m_CanvasScaler->matchWidthOrHeight = 0.5f;
    else
        m_CanvasScaler->matchWidthOrHeight = m_AuthoredMatch;
}

}  // namespace Quillon::Utilities
