#include "game/user_interface/HappinessVisualConfig.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::UserInterface::HappinessVisualConfig);
