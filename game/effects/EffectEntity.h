#pragma once

#include "engine/content/Fields.h"
#include "game/effects/EffectEntityBase.h"

namespace Gameplay::Effects {

// An effect of a pooled effect holder, told apart from its siblings by its authored type (VfxType).
class EffectEntity final : public EffectEntityBase {
  public:
    enum class EntityType { Spawning = 0 };

    EntityType VfxType() const { return m_VfxType; }

    void Fields(Engine::FieldVisitor& f) override;

  private:
    EntityType m_VfxType = EntityType::Spawning;
};

}  // namespace Gameplay::Effects

template <>
struct Engine::EnumNames<Gameplay::Effects::EffectEntity::EntityType> {
    static std::vector<std::pair<std::string, Gameplay::Effects::EffectEntity::EntityType>> Get() {
        return {{"Spawning", Gameplay::Effects::EffectEntity::EntityType::Spawning}};
    }
};
