/*
 * Reads and writes one switch through the saver under its own key, without caching.
 */
#include "framework/services/saving/PersistentAudioData.h"

namespace Quillon::Services::Savings {

PersistentAudioData::PersistentAudioData(std::string audioType, IBaseDataSaver& dataSaver)
    : m_AudioType(std::move(audioType)), m_DataSaver(dataSaver) {}

bool PersistentAudioData::IsOn() const {
    return m_DataSaver.GetBool(m_AudioType, true);
}

void PersistentAudioData::SetIsOn(bool value) {
    // Stored before the event, so a listener that calls IsOn gets the new value.
    m_DataSaver.SetBool(m_AudioType, value);
    onValueChanged.Invoke(value);
}

}  // namespace Quillon::Services::Savings
