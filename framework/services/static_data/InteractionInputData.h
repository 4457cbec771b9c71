#pragma once

#include "engine/content/Fields.h"
#include "framework/services/static_data/LayerData.h"

namespace Quillon::Services::StaticData {

// Ray-cast settings of the interaction module: the ray's length in world units, the layers that taps
// and grabs hit, and the layers the drag ray ignores (it is cast against every layer but these).
class InteractionInputData {
  public:
    float CheckingDistance() const { return m_CheckingDistance; }
    const LayerData& Interactable() const { return m_Interactable; }
    const LayerData& Overlay() const { return m_Overlay; }

    void Fields(Engine::FieldVisitor& f) {
        f.Field("CheckingDistance", m_CheckingDistance);
        Engine::Bind(f, "Interactable", m_Interactable);
        Engine::Bind(f, "Overlay", m_Overlay);
    }

  private:
    float m_CheckingDistance = 40.0f;
    LayerData m_Interactable;
    LayerData m_Overlay;
};

}  // namespace Quillon::Services::StaticData
