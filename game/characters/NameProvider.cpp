#include "game/characters/NameProvider.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Characters::NameProvider);
