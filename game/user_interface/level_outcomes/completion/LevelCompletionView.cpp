#include "game/user_interface/level_outcomes/completion/LevelCompletionView.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Component,
                     Gameplay::UserInterface::LevelOutcomes::Completion::LevelCompletionView);
