#pragma once

#include "framework/services/saving/IBaseDataSaver.h"
#include "framework/services/saving/PersistentAudioData.h"

namespace Quillon::Services::Savings {

// The three persisted switches, stored under "Vibration", "Sound" and "Music".
class AudioOptionsKeeper {
  public:
    explicit AudioOptionsKeeper(IBaseDataSaver& dataSaver);

    PersistentAudioData& Vibration() { return m_Vibration; }
    PersistentAudioData& Sound() { return m_Sound; }
    PersistentAudioData& Music() { return m_Music; }

  private:
    PersistentAudioData m_Vibration;
    PersistentAudioData m_Sound;
    PersistentAudioData m_Music;
};

}  // namespace Quillon::Services::Savings
