#pragma once

#include <string>

#include "framework/services/saving/IBaseDataSaver.h"

namespace Quillon::Services::Savings {

// Remembers when the application was left, as the decimal text of the microseconds since the Unix epoch,
// and answers how long ago that was. A span of more than a day reads as 23:59:59 (86,399 s).
class QuitTimeSaver {
  public:
    QuitTimeSaver(IBaseDataSaver& dataSaver, std::string saveId);

    void Save();
    // The seconds since the stored time and true; 0 and false when nothing (readable) is stored.
    bool TryGetPastTime(float& pastSeconds);

  private:
    IBaseDataSaver& m_DataSaver;
    std::string m_SaveId;
};

}  // namespace Quillon::Services::Savings
