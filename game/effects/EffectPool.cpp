/*
 * Registers the effect holder pool as a component type; its behaviour comes from the Pool
 * template.
 */
#include "game/effects/EffectPool.h"

#include "engine/content/TypeRegistry.h"

namespace Gameplay::Effects {

ENGINE_REGISTER_TYPE(Engine::Component, EffectPool);

}  // namespace Gameplay::Effects
