/*
 * Registers the fail view as a component; its behaviour comes from the base.
 */
#include "game/user_interface/level_outcomes/fail/LevelFailView.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::LevelOutcomes::Fail::LevelFailView);
