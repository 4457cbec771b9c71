/*
 * Keeps a value inside a range and mirrors it onto the anchors of a fill and a handle rectangle.
 * The value setters funnel through set, which clamps, compares, stores, redraws and only then
 * raises the event, so listeners find the anchors already in place. Fields clamps without drawing
 * and leaves that to OnValidate and Awake.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::Slider);

namespace Engine {

// The bounds are sorted first because a range may run backwards, and std::clamp needs its low end
// no greater than its high end.
float Slider::clamp(float value) const {
    const float lo = std::min(m_minValue, m_maxValue);
    const float hi = std::max(m_minValue, m_maxValue);
    value = std::clamp(value, lo, hi);
    return m_wholeNumbers ? std::round(value) : value;
}

void Slider::set(float value, bool notify) {
    const float next = clamp(value);
    if (next == m_value) return;
    m_value = next;
    updateVisuals();
    if (notify) onValueChanged.Invoke(m_value);
}

void Slider::SetValue(float value) {
    set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    set(value, false);
}

void Slider::SetMinValue(float value) {
    if (value == m_minValue) return;
    m_minValue = value;
    set(m_value, true);
    // A new bound moves the value's place even when the value stays: 5 goes from 0.5 to 0 when the
    // range 0 to 10 becomes 5 to 10, and set draws nothing then.
    updateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (value == m_maxValue) return;
    m_maxValue = value;
    set(m_value, true);
    updateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (value == m_wholeNumbers) return;
    m_wholeNumbers = value;
    set(m_value, true);
    updateVisuals();
}

float Slider::NormalizedValue() const {
    if (m_maxValue == m_minValue) return 0.0f;
    return std::clamp((m_value - m_minValue) / (m_maxValue - m_minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(m_minValue + (m_maxValue - m_minValue) * value);
}

void Slider::updateVisuals() {
    const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float place = NormalizedValue();
    if (fillRect) {
        glm::vec2 lo(0.0f);
        glm::vec2 hi(1.0f);
        // With place 0.25, a reversed horizontal fill spans anchors 0.75 to 1 and a plain one 0 to
        // 0.25.
        if (reverse) {
            lo[axis] = 1.0f - place;
        } else {
            hi[axis] = place;
        }
        fillRect->SetAnchorMin(lo);
        fillRect->SetAnchorMax(hi);
    }
    if (handleRect) {
        glm::vec2 lo(0.0f);
        glm::vec2 hi(1.0f);
        // Equal anchors pin the handle to one point along the axis, while it stretches across the
        // other.
        lo[axis] = hi[axis] = reverse ? 1.0f - place : place;
        handleRect->SetAnchorMin(lo);
        handleRect->SetAnchorMax(hi);
    }
}

void Slider::Fields(FieldVisitor& f) {
    BindRef(f, "fillRect", fillRect);
    BindRef(f, "handleRect", handleRect);
    Bind(f, "direction", direction);
    f.Field("minValue", m_minValue);
    f.Field("maxValue", m_maxValue);
    f.Field("wholeNumbers", m_wholeNumbers);
    f.Field("value", m_value);
    // Clamped last, once the bounds and the rounding flag are bound.
    m_value = clamp(m_value);
}

}  // namespace Engine
