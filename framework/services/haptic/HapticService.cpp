/*
 * Reads the persisted switch in Haptic without acting on it, while DummyFunction vibrates the
 * device without consulting that switch.
 */
#include "framework/services/haptic/HapticService.h"

#include "engine/platform/Vibration.h"
#include "framework/services/saving/PersistentAudioData.h"

namespace Quillon::Services::Haptic {

void HapticService::Haptic() {
    [[maybe_unused]] const bool isOn = m_AudioData.IsOn();
}

void HapticService::DummyFunction() {
    Engine::Vibration::Vibrate();
}

}  // namespace Quillon::Services::Haptic
