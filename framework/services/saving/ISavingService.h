#pragma once

#include "framework/services/IService.h"
#include "framework/services/saving/IBaseDataSaver.h"

namespace Quillon::Services::Savings {

class JsonSaver;
class AudioOptionsKeeper;

// What the application persists through: the data saver, JSON records over it, and the three persisted
// switches. The three never change once the service is made.
class ISavingService : public virtual IService {
  public:
    virtual IBaseDataSaver& BaseDataSaver() = 0;
    virtual Savings::JsonSaver& JsonSaver() = 0;
    virtual Savings::AudioOptionsKeeper& AudioOptionsKeeper() = 0;
};

}  // namespace Quillon::Services::Savings
