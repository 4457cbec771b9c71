#include "framework/services/static_data/LayerData.h"

#include "engine/content/Fields.h"

#include <bit>

namespace Quillon::Services::StaticData {

void LayerData::Fields(Engine::FieldVisitor& f) {
    // The mask uses all 32 bits, so it is read wider than an int.
    long long mask = m_LayerMask;
    f.Field("LayerMask", mask);
    m_LayerMask = static_cast<std::uint32_t>(mask);
    f.Field("LayerInt", m_LayerInt);
}

void LayerData::setupLayerInt() {
    m_LayerInt = m_LayerMask == 0 ? 0 : static_cast<int>(std::bit_width(m_LayerMask)) - 1;
}

}  // namespace Quillon::Services::StaticData
