#pragma once

#include <string>

#include "framework/services/saving/IBaseDataSaver.h"
#include "framework/services/session_data/ISessionDataService.h"

namespace Quillon::Services::SessionData {

// The session flags: "FirstOpenAfterLevelCompletion" (false when nothing is stored) is read once, when
// the service is made, and stored on every set; SkipStartMenu starts false in every run.
class SessionDataService final : public ISessionDataService {
  public:
    explicit SessionDataService(Savings::IBaseDataSaver& saver);

    bool SkipStartMenu() const override { return m_SkipStartMenu; }
    void SetSkipStartMenu(bool value) override { m_SkipStartMenu = value; }
    bool FirstOpenAfterLevelCompletion() const override { return m_FirstOpenAfterLevelCompletion; }
    void SetFistOpenCompletionState(bool value) override;

  private:
    Savings::IBaseDataSaver& m_Saver;
    const std::string m_SaveId = "FirstOpenAfterLevelCompletion";
    bool m_SkipStartMenu = false;
    bool m_FirstOpenAfterLevelCompletion = false;
};

}  // namespace Quillon::Services::SessionData
