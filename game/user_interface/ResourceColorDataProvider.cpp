#include "game/user_interface/ResourceColorDataProvider.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::UserInterface::ResourceColorDataProvider);
