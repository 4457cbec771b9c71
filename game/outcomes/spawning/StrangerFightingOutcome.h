#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <typeinfo>

namespace Gameplay::Characters {
class SpecificCharacter;
}
namespace Gameplay::Characters::Control {
class CharacterAllocator;
}

namespace Gameplay::Outcomes::Spawning {

// One fight between a stranger and the groom, made afresh for every run that needs it. Fight freezes the
// groom, and the stranger walks up to him (a step to his side, on the mesh); on arrival both fight for
// 3 s, then the groom goes back to standing (frozen if he was frozen when the fight began, otherwise
// idle), the stranger walks out to the spawning point, and the completion is called.
//
// The walk's arrival and the 3 s wait hold the fight weakly: a fight dropped by the next run (or after a
// reset) never calls back.
class StrangerFightingOutcome final : public std::enable_shared_from_this<StrangerFightingOutcome> {
  public:
    static constexpr float FightingTime = 3.0f;

    StrangerFightingOutcome(std::function<void()> onCompleted, Characters::SpecificCharacter* groom,
                            Characters::SpecificCharacter* stranger,
                            Characters::Control::CharacterAllocator& characterAllocator,
                            const glm::vec3& spawnPoint);

    void Fight();

  private:
    void OnArrived();
    void StopFighting();

    std::function<void()> _onCompleted;
    Characters::SpecificCharacter* _groom;
    Characters::SpecificCharacter* _stranger;
    Characters::Control::CharacterAllocator& _characterAllocator;
    glm::vec3 _spawnPoint;
    const std::type_info* _groomInitialState = nullptr;
};

}  // namespace Gameplay::Outcomes::Spawning
