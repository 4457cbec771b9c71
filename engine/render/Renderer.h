#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class Material;

// Draws its object with a list of materials, one per slot (slot i shades sub-mesh i). The slots hold
// shared materials (assets, used by every renderer that names them) until code asks for `materials()` or
// `material()`: then each slot that does not yet hold a copy of this renderer's own gets one, a clone of
// what the slot held, so changing it changes this renderer alone. Setting materials, shared or not, puts
// the given ones in the slots as they are. Copies live as long as the renderer, so a copy that code keeps
// (a running colour tween) stays valid after the slots change. A slot may be null (draws nothing).
// It draws only while it is enabled on an active object.
class Renderer : public Component {
  public:
    Renderer();
    ~Renderer() override;

    const std::vector<Material*>& sharedMaterials() const { return m_slots; }
    void SetSharedMaterials(std::vector<Material*> materials) { m_slots = std::move(materials); }
    // The first slot, or null when there is none.
    Material* sharedMaterial() const { return m_slots.empty() ? nullptr : m_slots.front(); }
    // Puts the material in the first slot (making one when there is none).
    void SetSharedMaterial(Material* material);

    // Every slot with this renderer's own copy.
    std::vector<Material*> materials();
    void SetMaterials(std::vector<Material*> materials) { SetSharedMaterials(std::move(materials)); }
    // The first slot with this renderer's own copy, or null when there is no slot.
    Material* material();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }

    void Fields(FieldVisitor& f) override;

  private:
    Material* ownCopy(std::size_t slot);

    std::vector<Material*> m_slots;
    std::vector<std::unique_ptr<Material>> m_copies;
};

}  // namespace Engine
