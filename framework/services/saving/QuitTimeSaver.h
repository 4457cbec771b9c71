#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "framework/services/saving/IBaseDataSaver.h"

namespace Quillon::Services::Savings {

// Remembers when the application was left, as the decimal text of the microseconds since the Unix epoch,
// and answers how long ago that was. A span of more than a day reads as 23:59:59 (86,399 s). The wall
// clock it reads is the system's unless one is given (tests give their own).
class QuitTimeSaver {
  public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    QuitTimeSaver(
        IBaseDataSaver& dataSaver, std::string saveId,
        WallClock now = [] { return std::chrono::system_clock::now(); });

    void Save();
    // The seconds since the stored time and true; 0 and false when nothing (readable) is stored.
    bool TryGetPastTime(float& pastSeconds);

  private:
    IBaseDataSaver& m_DataSaver;
    std::string m_SaveId;
    WallClock m_now;
};

}  // namespace Quillon::Services::Savings
