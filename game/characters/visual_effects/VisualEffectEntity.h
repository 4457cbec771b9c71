#pragma once

#include "engine/scene/Component.h"
#include "game/characters/visual_effects/VisualEffectType.h"

namespace Engine {
class ParticleSystem;
}

namespace Gameplay::Characters::VisualEffects {

// One particle effect of a character, on its own object. Playing switches the object on and plays the
// effect unless it is already running (a running effect is not restarted); stopping a running effect
// stops it and switches the object off, while one that has finished by itself keeps its object on.
class VisualEffectEntity final : public Engine::Component {
  public:
    VisualEffects::VisualEffectType VisualEffectType() const { return _visualEffectType; }

    void Play();
    void Stop();

    void Fields(Engine::FieldVisitor& f) override;
    void OnValidate() override;

  private:
    VisualEffects::VisualEffectType _visualEffectType = VisualEffects::VisualEffectType::Appearing;
    Engine::ParticleSystem* effect = nullptr;
};

}  // namespace Gameplay::Characters::VisualEffects
