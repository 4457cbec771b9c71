#pragma once

#include "engine/content/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

class RectTransform;

// Slider::Direction, below.
#define ENGINE_SLIDER_DIRECTIONS(X) \
    X(LeftToRight, 0)               \
    X(RightToLeft, 1)               \
    X(BottomToTop, 2)               \
    X(TopToBottom, 3)

// A value between a minimum and a maximum, shown by a fill rectangle that grows from one end of its
// parent and a handle that sits at the value's place. The value is clamped to the range (and rounded
// when `wholeNumbers`); `onValueChanged` is raised with the new value only when it actually changes.
class Slider final : public Component {
  public:
    ENGINE_NAMED_MEMBER_ENUM(Direction, ENGINE_SLIDER_DIRECTIONS);

    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    float Value() const { return m_value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return m_minValue; }
    float MaxValue() const { return m_maxValue; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool value);
    // The value's place in the range, 0 at the minimum and 1 at the maximum (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void Fields(FieldVisitor& f) override;
    void OnValidate() override { updateVisuals(); }
    void Awake() override { updateVisuals(); }

  private:
    float clamp(float value) const;
    void set(float value, bool notify);
    void updateVisuals();

    float m_value = 0.0f;
    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
};

}  // namespace Engine
