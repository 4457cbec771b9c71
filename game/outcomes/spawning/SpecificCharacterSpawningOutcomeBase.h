#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "game/characters/CharacterType.h"
#include "game/characters/control/TargetPointType.h"
#include "game/outcomes/Outcome.h"

namespace Gameplay::Characters {
class SpecificCharacter;
}
namespace Gameplay::Characters::Control {
class CharacterAllocator;
class ICharacterControl;
}  // namespace Gameplay::Characters::Control
namespace Gameplay::Levels {
class IPointProvider;
}

namespace Gameplay::Outcomes::Spawning {

// Brings one named character (`type`) into the venue: it appears (SpawnCharacter), walks at speed 3.5
// to where the kind sends it (GetTargetPosition), takes the kind's arrival state and, _delayCompletion
// seconds after the arrival, the kind's timer runs out (by default the outcome goes on). With `type`
// None nobody comes and the outcome goes on after the same delay. When the level lacks the character or
// a point the walk needs, the lookup's line is the only one logged, nobody walks, and the outcome goes on
// after the delay all the same.
//
// The speed set here stays on the character until an outcome of this family sets it again.
class SpecificCharacterSpawningOutcomeBase : public Outcome {
  public:
    static constexpr float WalkingSpeed = 3.5f;

    void Fields(Engine::FieldVisitor& f) override;
    // Who comes (authored as "characterType": an asset's "type" names its class).
    Characters::CharacterType Type() const { return type; }

  protected:
    void Implement(std::function<void()> finalAction) final;

    virtual float _delayCompletion() const { return 1.5f; }
    // The character of `type` at the spawning point; null when either is missing (logged).
    virtual Characters::SpecificCharacter* SpawnCharacter();
    // Where the character walks; empty when the level lacks it (logged).
    virtual std::optional<glm::vec3> GetTargetPosition() = 0;
    virtual void OnTimerRunOut();
    virtual void SetCharacterStateOnArrived();

    std::optional<glm::vec3> PointPosition(Characters::Control::TargetPointType type) const;
    Characters::Control::CharacterAllocator& Allocator() const;

    Characters::CharacterType type = Characters::CharacterType::None;

    std::function<void()> _finalAction;
    Levels::IPointProvider* _pointProvider = nullptr;
    Characters::Control::ICharacterControl* _characterControl = nullptr;
    Characters::SpecificCharacter* _character = nullptr;

  private:
    void OnArrived();
};

}  // namespace Gameplay::Outcomes::Spawning
