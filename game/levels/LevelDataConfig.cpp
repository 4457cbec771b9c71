#include "game/levels/LevelDataConfig.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "game/levels/LevelData.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Levels::LevelDataConfig);

namespace Gameplay::Levels {

LevelData* LevelDataConfig::GetData(int level) const {
    if (levelData.empty()) return nullptr;
    const int last = static_cast<int>(levelData.size()) - 1;
    return levelData[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
}

void LevelDataConfig::Fields(Engine::FieldVisitor& f) {
    Engine::BindRefs(f, "levelData", levelData);
}

}  // namespace Gameplay::Levels
