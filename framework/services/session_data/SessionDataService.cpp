/*
 * Loads the persisted flag at construction and writes it through on each set.
 */
#include "framework/services/session_data/SessionDataService.h"

namespace Quillon::Services::SessionData {

// m_SaveId is declared before the flag, so it is ready for this read.
SessionDataService::SessionDataService(Savings::IBaseDataSaver& saver)
    : m_Saver(saver), m_FirstOpenAfterLevelCompletion(m_Saver.GetBool(m_SaveId, false)) {}

void SessionDataService::SetFistOpenCompletionState(bool value) {
    m_FirstOpenAfterLevelCompletion = value;
    m_Saver.SetBool(m_SaveId, value);
}

}  // namespace Quillon::Services::SessionData
