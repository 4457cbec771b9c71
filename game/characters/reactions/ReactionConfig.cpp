#include "game/characters/reactions/ReactionConfig.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Characters::Reactions::ReactionConfig);
