#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/services/saving/IBaseDataSaver.h"

namespace Quillon::Services::Savings {

// One persisted on/off switch, on when nothing is stored. IsOn reads the store on every call; setting
// it stores the value and then tells the listeners, also when the value did not change.
class PersistentAudioData {
  public:
    PersistentAudioData(std::string audioType, IBaseDataSaver& dataSaver);

    bool IsOn() const;
    void SetIsOn(bool value);

    Engine::Event<bool> onValueChanged;

  private:
    std::string m_AudioType;
    IBaseDataSaver& m_DataSaver;
};

}  // namespace Quillon::Services::Savings
