#pragma once

#include "framework/services/IService.h"

namespace Quillon::Services::SessionData {

// Flags of the running session: SkipStartMenu lives in memory only; FirstOpenAfterLevelCompletion is
// persisted and loaded when the service is made.
class ISessionDataService : public virtual IService {
  public:
    virtual bool SkipStartMenu() const = 0;
    virtual void SetSkipStartMenu(bool value) = 0;
    virtual bool FirstOpenAfterLevelCompletion() const = 0;
    virtual void SetFistOpenCompletionState(bool value) = 0;
};

}  // namespace Quillon::Services::SessionData
