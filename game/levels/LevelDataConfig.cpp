/*
 * Maps a level number, counted from 1, to its entry in the table, holding it within the table's
 * ends.
 */
#include "game/levels/LevelDataConfig.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "game/levels/LevelData.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Levels::LevelDataConfig);

namespace Gameplay::Levels {

LevelData* LevelDataConfig::GetData(int level) const {
    if (levelData.empty()) return nullptr;
    // Compared before subtracting, so no number (INT_MIN included) can overflow.
    if (level <= 1) return levelData.front();
    // With 3 entries, level 2 gives index 1 and level 7 gives min(6, 2) = 2, the last entry.
    const std::size_t index = std::min(static_cast<std::size_t>(level) - 1, levelData.size() - 1);
    return levelData[index];
}

void LevelDataConfig::Fields(Engine::FieldVisitor& f) {
    Engine::BindRefs(f, "levelData", levelData);
}

}  // namespace Gameplay::Levels
