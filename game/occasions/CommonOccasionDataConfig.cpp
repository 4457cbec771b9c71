#include "game/occasions/CommonOccasionDataConfig.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Occasions::CommonOccasionDataConfig);
