#include "game/occasions/CommonOccasionDataConfig.h"

#include "engine/content/TypeRegistry.h"
#include "game/occasions/CommonOccasionData.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Occasions::CommonOccasionDataConfig);

namespace Gameplay::Occasions {

void CommonOccasionDataConfig::Fields(Engine::FieldVisitor&) {}

}  // namespace Gameplay::Occasions
