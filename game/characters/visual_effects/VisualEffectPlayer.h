#pragma once

#include "engine/scene/Component.h"
#include "framework/utilities/SerializableDictionaryBase.h"
#include "game/characters/visual_effects/VisualEffectType.h"

namespace Gameplay::Characters::VisualEffects {

class VisualEffectEntity;

// The particle effects of one character by type: every effect entity on the player's object and below
// (inactive ones included), gathered when the scene is validated; of two entities of one type the first
// in hierarchy order wins. Playing or stopping a type the character lacks does nothing.
class VisualEffectPlayer final : public Engine::Component {
  public:
    void Play(VisualEffectType type);
    void Stop(VisualEffectType type);
    void StopAll();

    void OnValidate() override;

  private:
    VisualEffectEntity* find(VisualEffectType type) const;

    Quillon::Utilities::SerializableDictionaryBase<VisualEffectType, VisualEffectEntity*> dictionary;
};

}  // namespace Gameplay::Characters::VisualEffects
