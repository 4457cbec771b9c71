#pragma once

#include "game/actors/VisualData.h"
#include "game/characters/SpecificCharacter.h"

namespace Gameplay {
class VisualEntity;
}

namespace Gameplay::Characters {

// The bride. Her dress ("Wedding_dress") can be changed during a level; the dress she wore when she was
// shown comes back when she is hidden, so every change ends with her disappearance.
class Bride final : public SpecificCharacter {
  public:
    // Sparkles (the upgrading effect), then puts the new look on the dress.
    void ChangeDress(const Gameplay::VisualData& visualData);
    Gameplay::VisualEntity* Dress() const { return dress; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    void SetRefs() override;

  private:
    Gameplay::VisualEntity* dress = nullptr;
    Gameplay::VisualData _defaultDressVisual;
};

}  // namespace Gameplay::Characters
