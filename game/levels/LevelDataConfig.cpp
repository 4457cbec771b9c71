#include "game/levels/LevelDataConfig.h"

#include "engine/content/TypeRegistry.h"
#include "game/levels/LevelData.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Levels::LevelDataConfig);

namespace Gameplay::Levels {

void LevelDataConfig::Fields(Engine::FieldVisitor& f) {
    Engine::BindRefs(f, "levelData", levelData);
}

}  // namespace Gameplay::Levels
