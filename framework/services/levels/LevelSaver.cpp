/*
 * Keeps the level number in memory and writes it to the preference store on each step up or down.
 */
#include "framework/services/levels/LevelSaver.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace Quillon::Services::Levels {

// The key is declared before the number in the class, so it is already built when GetInt reads
// with it.
LevelSaver::LevelSaver(Savings::IBaseDataSaver& saver)
    : m_Savser(saver), m_CurrentLevel(saver.GetInt(m_LevelSavingPath, 1)) {
    if (m_CurrentLevel >= 1) return;
    Engine::Log::Error("The saved " + m_LevelSavingPath + " " + std::to_string(m_CurrentLevel) +
                       " is below 1: playing from level 1");
    // Only the number in memory is corrected; the store keeps the old one until the next Add or
    // Remove.
    m_CurrentLevel = 1;
}

void LevelSaver::Add() {
    // The last number an int holds is the last level: it is played again rather than wrapping round.
    if (m_CurrentLevel == std::numeric_limits<int>::max())
        Engine::Log::Error("The saved " + m_LevelSavingPath + " " + std::to_string(m_CurrentLevel) +
                           " is the highest there is: it stays");
    else
        ++m_CurrentLevel;
    m_Savser.SetInt(m_LevelSavingPath, m_CurrentLevel);
}

void LevelSaver::Remove() {
    m_CurrentLevel = std::max(0, m_CurrentLevel - 1);
    m_Savser.SetInt(m_LevelSavingPath, m_CurrentLevel);
}

}  // namespace Quillon::Services::Levels
