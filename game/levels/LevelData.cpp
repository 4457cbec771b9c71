/*
 * Registers the level table entry as an asset type and binds its two fields by name for the
 * content system.
 */
#include "game/levels/LevelData.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Levels::LevelData);

namespace Gameplay::Levels {

void LevelData::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "OccasionType", _occasionType);
    Engine::Bind(f, "OccasionData", _occasionData);
}

}  // namespace Gameplay::Levels
