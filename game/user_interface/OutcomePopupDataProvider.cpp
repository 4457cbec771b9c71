#include "game/user_interface/OutcomePopupDataProvider.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::UserInterface::OutcomePopupDataProvider);
