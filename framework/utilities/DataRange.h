#pragma once

#include "engine/content/Fields.h"

namespace Quillon::Utilities {

// A minimum and a maximum, both read-only once made. Authored as {"Min": ..., "Max": ...}.
template <class T>
class DataRange {
  public:
    DataRange() = default;
    DataRange(T min, T max) : m_Min(min), m_Max(max) {}

    T Min() const { return m_Min; }
    T Max() const { return m_Max; }

    void Fields(Engine::FieldVisitor& f) {
        Engine::Bind(f, "Min", m_Min);
        Engine::Bind(f, "Max", m_Max);
    }

  private:
    T m_Min{};
    T m_Max{};
};

}  // namespace Quillon::Utilities
