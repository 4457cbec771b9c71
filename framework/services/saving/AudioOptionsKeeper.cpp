/*
 * Ties each switch to its storage key over one shared saver, which must outlive them.
 */
#include "framework/services/saving/AudioOptionsKeeper.h"

namespace Quillon::Services::Savings {

AudioOptionsKeeper::AudioOptionsKeeper(IBaseDataSaver& dataSaver)
    : m_Vibration("Vibration", dataSaver), m_Sound("Sound", dataSaver), m_Music("Music", dataSaver) {}

}  // namespace Quillon::Services::Savings
