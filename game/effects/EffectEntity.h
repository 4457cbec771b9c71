#pragma once

#include "engine/content/EnumNames.h"
#include "game/effects/EffectEntityBase.h"

namespace Gameplay::Effects {

// EffectEntity::EntityType, below.
#define GAMEPLAY_EFFECT_ENTITY_TYPES(X) X(Spawning, 0)

// An effect of a pooled effect holder, told apart from its siblings by its authored type (VfxType).
class EffectEntity final : public EffectEntityBase {
  public:
    ENGINE_NAMED_MEMBER_ENUM(EntityType, GAMEPLAY_EFFECT_ENTITY_TYPES);

    EntityType VfxType() const { return m_VfxType; }

    void Fields(Engine::FieldVisitor& f) override;

  private:
    EntityType m_VfxType = EntityType::Spawning;
};

}  // namespace Gameplay::Effects
