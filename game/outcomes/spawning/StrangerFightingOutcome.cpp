/*
 * Plays one fight as a chain of callbacks: Fight starts the walk, OnArrived puts both characters
 * in the fight state and starts the timer, and StopFighting settles them and calls the completion.
 * The callbacks lock a weak pointer when they fire, so a shared_ptr must own the object before
 * Fight is called. The characters and the allocator are borrowed and must outlive the fight.
 */
#include "game/outcomes/spawning/StrangerFightingOutcome.h"

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Transform.h"
#include "engine/tween/DelayedCall.h"
#include "game/characters/SpecificCharacter.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/states/FightState.h"
#include "game/characters/states/FreezeState.h"
#include "game/characters/states/IdleState.h"
#include "game/characters/states/MovingState.h"

namespace Gameplay::Outcomes::Spawning {

namespace {
// Where the stranger stands to fight, from the groom, and how far the mesh is searched around it.
const glm::vec3 FightingSide(1.0f, 0.0f, -1.0f);
constexpr float SampleDistance = 3.0f;
}  // namespace

StrangerFightingOutcome::StrangerFightingOutcome(std::function<void()> onCompleted,
                                                 Characters::SpecificCharacter* groom,
                                                 Characters::SpecificCharacter* stranger,
                                                 Characters::Control::CharacterAllocator& characterAllocator,
                                                 const glm::vec3& spawnPoint)
    : _onCompleted(std::move(onCompleted)),
      _groom(groom),
      _stranger(stranger),
      _characterAllocator(characterAllocator),
      _spawnPoint(spawnPoint) {}

void StrangerFightingOutcome::Fight() {
    // Read before the freeze: read afterwards, it would name FreezeState and StopFighting would
    // leave every groom frozen.
    _groomInitialState = _groom->CurrentStateType();
    _groom->SetState<Characters::FreezeState>();
    Engine::NavMeshHit hit;
    // The offset ignores the groom's rotation: with him at (4, 0, 2), the mesh is searched around
    // (5, 0, 1).
    Engine::NavMesh::SamplePosition(_groom->transform().Position() + FightingSide, hit, SampleDistance,
                                    Engine::NavMesh::AllAreas);
    std::weak_ptr<StrangerFightingOutcome> self = weak_from_this();
    _stranger->MoveToDestination<Characters::MovingState>(hit.position, [self] {
        if (auto fight = self.lock()) fight->OnArrived();
    });
}

void StrangerFightingOutcome::OnArrived() {
    _groom->SetState<Characters::FightState>();
    _stranger->SetState<Characters::FightState>();
    std::weak_ptr<StrangerFightingOutcome> self = weak_from_this();
    Engine::Tweens::DelayedCall(FightingTime, [self] {
        // The locked pointer keeps the fight alive until StopFighting returns, even if the
        // completion drops the owner's pointer.
        if (auto fight = self.lock()) fight->StopFighting();
    });
}

void StrangerFightingOutcome::StopFighting() {
    // type_info equality matches the exact class, so a state derived from FreezeState would end in
    // idle, as does an unknown (null) state.
    if (_groomInitialState && *_groomInitialState == typeid(Characters::FreezeState))
        _groom->SetState<Characters::FreezeState>();
    else
        _groom->SetState<Characters::IdleState>();
    _characterAllocator.ForceSpecificCharacterToLeave(_stranger, _spawnPoint);
    if (_onCompleted) _onCompleted();
}

}  // namespace Gameplay::Outcomes::Spawning
