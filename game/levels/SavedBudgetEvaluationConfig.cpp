#include "game/levels/SavedBudgetEvaluationConfig.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Levels::SavedBudgetEvaluationConfig);
