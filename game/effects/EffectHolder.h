#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/services/pools/PoolEntity.h"
#include "game/effects/EffectEntity.h"

namespace Gameplay::Effects {

// A pooled one-shot effect: it carries one effect per type among its children and shows the one asked
// for. Switched on, it goes back to its pool 4 s of real time later (Hide returns it earlier, and the
// pending return dies with it). Playing it again while it is out swaps the effect, switching the old one
// off, without restarting the 4 s. A type it lacks is logged; a holder that was not yet out goes straight
// back to its pool then, so it is never lost.
class EffectHolder final : public Quillon::Services::Pools::PoolEntity {
  public:
    ~EffectHolder() override;

    void Play(EffectEntity::EntityType entityType);
    // The same, with every particle system of the effect tinted `color` first.
    void Play(glm::vec4 color, EffectEntity::EntityType entityType);

    EffectEntity* CurrentVFX() const { return m_CurrentVFX; }
    float Duration() const { return m_Duration; }

    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The effect of that type, made current, or null after logging the miss.
    EffectEntity* select(EffectEntity::EntityType entityType);
    void show();

    std::vector<EffectEntity*> m_VFXes;
    Engine::Tween m_Timer;
    EffectEntity* m_CurrentVFX = nullptr;
    float m_Duration = 4.0f;
};

}  // namespace Gameplay::Effects
