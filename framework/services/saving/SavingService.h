#pragma once

#include <memory>

#include "framework/services/saving/ICollectableSaver.h"
#include "framework/services/saving/ISavingService.h"

namespace Quillon::Services::Savings {

// The saving service: owns the data saver it is made with, and makes the JSON saver and the switches'
// keeper over that same saver. Resource amounts are stored under the resource's name.
class SavingService final : public ISavingService, public ICollectableSaver {
  public:
    explicit SavingService(std::unique_ptr<IBaseDataSaver> baseDataSaver);
    ~SavingService() override;

    IBaseDataSaver& BaseDataSaver() override { return *m_BaseDataSaver; }
    Savings::JsonSaver& JsonSaver() override { return *m_JsonSaver; }
    Savings::AudioOptionsKeeper& AudioOptionsKeeper() override { return *m_AudioOptionsKeeper; }

    int GetCollectable(Collectables::eResource eCollectable) override;
    void SetCollectable(Collectables::eResource eCollectable, int amount) override;

  private:
    std::unique_ptr<IBaseDataSaver> m_BaseDataSaver;
    std::unique_ptr<Savings::JsonSaver> m_JsonSaver;
    std::unique_ptr<Savings::AudioOptionsKeeper> m_AudioOptionsKeeper;
};

}  // namespace Quillon::Services::Savings
