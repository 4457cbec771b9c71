#pragma once

#include "framework/services/haptic/IHapticService.h"

namespace Quillon::Services::Savings {
class PersistentAudioData;
}

namespace Quillon::Services::Haptic {

// The haptic service. Haptic() consults the vibration switch and, for now, gives no feedback either way;
// DummyFunction() is the one path that shakes the device.
class HapticService final : public IHapticService {
  public:
    explicit HapticService(Savings::PersistentAudioData& audioData) : m_AudioData(audioData) {}

    void Haptic() override;
    void DummyFunction();

  private:
    Savings::PersistentAudioData& m_AudioData;
};

}  // namespace Quillon::Services::Haptic
