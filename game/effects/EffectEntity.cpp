/*
 * Registers the effect component and binds its authored type, which starts out as Spawning.
 */
#include "game/effects/EffectEntity.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"

namespace Gameplay::Effects {

ENGINE_REGISTER_TYPE(Engine::Component, EffectEntity);

void EffectEntity::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "VfxType", m_VfxType);
}

}  // namespace Gameplay::Effects
