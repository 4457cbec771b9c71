#include "framework/services/levels/LevelSaver.h"

#include <algorithm>

namespace Quillon::Services::Levels {

LevelSaver::LevelSaver(Savings::IBaseDataSaver& saver)
    : m_Savser(saver), m_CurrentLevel(saver.GetInt(m_LevelSavingPath, 1)) {}

void LevelSaver::Add() {
    ++m_CurrentLevel;
    m_Savser.SetInt(m_LevelSavingPath, m_CurrentLevel);
}

void LevelSaver::Remove() {
    m_CurrentLevel = std::max(0, m_CurrentLevel - 1);
    m_Savser.SetInt(m_LevelSavingPath, m_CurrentLevel);
}

}  // namespace Quillon::Services::Levels
