#include "game/user_interface/HappinessRatioVisualConfig.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::UserInterface::HappinessRatioVisualConfig);
