#pragma once

#include <type_traits>

#include "engine/content/Fields.h"

namespace Quillon::Utilities {

// The two looks of a control: Active for its on state, Passive for its off state (colours, floats or
// references). Authored as {"Active": ..., "Passive": ...}; read-only once loaded.
template <class T>
class VisualData {
  public:
    VisualData() = default;
    VisualData(T active, T passive) : m_Active(std::move(active)), m_Passive(std::move(passive)) {}

    const T& Active() const { return m_Active; }
    const T& Passive() const { return m_Passive; }

    void Fields(Engine::FieldVisitor& f) {
        if constexpr (std::is_pointer_v<T>) {
            Engine::BindRef(f, "Active", m_Active);
            Engine::BindRef(f, "Passive", m_Passive);
        } else {
            Engine::Bind(f, "Active", m_Active);
            Engine::Bind(f, "Passive", m_Passive);
        }
    }

  private:
    T m_Active{};
    T m_Passive{};
};

}  // namespace Quillon::Utilities
