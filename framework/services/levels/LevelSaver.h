#pragma once

#include <string>

#include "framework/services/levels/ILevelControl.h"
#include "framework/services/saving/IBaseDataSaver.h"

namespace Quillon::Services::Levels {

// The saved, 1-based level number under "CurrentLevel". It is read from the store once, when the saver
// is made (1 when nothing is stored; a stored number below 1 reads as 1, with one log line), and written
// back on every change. Remove stops at 0, not at 1; Add stops at the highest int, with one line.
class LevelSaver final : public ILevelControl {
  public:
    explicit LevelSaver(Savings::IBaseDataSaver& saver);

    int CurrentLevel() const { return m_CurrentLevel; }

    void Add() override;
    void Remove() override;

  private:
    Savings::IBaseDataSaver& m_Savser;
    std::string m_LevelSavingPath = "CurrentLevel";
    int m_CurrentLevel = 1;
};

}  // namespace Quillon::Services::Levels
