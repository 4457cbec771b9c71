/*
 * Keeps the material slots and makes private copies on demand. materials() and material() both go
 * through ownCopy, which puts the clone in the slot, so the shared accessors return the clone from
 * then on.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/render/Material.h"

namespace Engine {

Renderer::Renderer() = default;
// Defined here, where Material is a complete type, because destroying m_copies needs it.
Renderer::~Renderer() = default;

void Renderer::SetSharedMaterial(Material* material) {
    if (m_slots.empty()) {
        m_slots.push_back(material);
    } else {
        m_slots.front() = material;
    }
}

Material* Renderer::ownCopy(std::size_t slot) {
    Material* held = m_slots[slot];
    if (!held) return nullptr;
    // Compares pointers, so asking again returns the same clone. Two slots that name one shared
    // material still get a clone each.
    const bool owned =
        std::any_of(m_copies.begin(), m_copies.end(), [held](const auto& c) { return c.get() == held; });
    if (owned) return held;
    m_copies.push_back(held->Clone());
    m_slots[slot] = m_copies.back().get();
    return m_slots[slot];
}

std::vector<Material*> Renderer::materials() {
    for (std::size_t i = 0; i < m_slots.size(); ++i) ownCopy(i);
    return m_slots;
}

Material* Renderer::material() {
    return m_slots.empty() ? nullptr : ownCopy(0);
}

void Renderer::Fields(FieldVisitor& f) {
    BindRefs(f, "materials", m_slots);
}

}  // namespace Engine
