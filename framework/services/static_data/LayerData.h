#pragma once

#include <cstdint>

namespace Engine {
class FieldVisitor;
}

namespace Quillon::Services::StaticData {

// A set of scene layers as a 32-bit mask, with the index of a layer beside it. Only the mask is read;
// LayerInt holds what was authored.
class LayerData {
  public:
    std::uint32_t LayerMask() const { return m_LayerMask; }
    int LayerInt() const { return m_LayerInt; }

    void Fields(Engine::FieldVisitor& f);

  private:
    // Sets LayerInt to the index of the mask's highest layer (for a one-layer mask, that layer).
    void setupLayerInt();

    std::uint32_t m_LayerMask = 0;
    int m_LayerInt = 0;
};

}  // namespace Quillon::Services::StaticData
