/*
 * Continues the vehicle scene by walking the groom and the bride to their places and turning them
 * round. It overrides the arrival step, so it also runs when no car drove, and it uses the level,
 * spawn point and final action that the base stored. Each early exit still schedules the final
 * action. The inherited completionTime plays no part, as this override uses its own delay.
 */
#include "game/outcomes/behavioral/wedding_related/NewlywedsArrivingOutcome.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/content/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "game/characters/SpecificCharacter.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/states/MovingState.h"
#include "game/outcomes/PlayingLevel.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::Behavioral::WeddingRelated::NewlywedsArrivingOutcome);

namespace Gameplay::Outcomes::Behavioral::WeddingRelated {

using Characters::CharacterType;
using Characters::Control::TargetPointType;

void NewlywedsArrivingOutcome::OnVehicleArrived() {
    // Drops the transforms of an earlier run, which would otherwise be turned again in
    // OnBrideArrived.
    _characters.clear();
    const PlayingLevel level = PlayingLevel::Of(_currentLevel);
    Characters::Control::CharacterAllocator* allocator = level.Allocator();
    const std::optional<glm::vec3> groomPlace = level.PointPosition(TargetPointType::GroomStandingPoint);
    const std::optional<glm::vec3> bridePlace = level.PointPosition(TargetPointType::BrideStandingPoint);
    // A null _spawnPoint means that no car supplied a place to get out.
    const std::optional<glm::vec3> getOut =
        _spawnPoint ? std::optional<glm::vec3>(_spawnPoint->Position())
                    : level.PointPosition(TargetPointType::CharacterSpawningPoint);
    // Everything is checked before anyone moves, so a missing point never leaves half the scene
    // played.
    if (!allocator || !groomPlace || !bridePlace || !getOut) {
        InvokeLater(CompletionDelay, _finalAction);
        return;
    }
    if (Characters::SpecificCharacter* groom = allocator->FindSpecificCharacter(CharacterType::Groom)) {
        _characters.push_back(&groom->transform());
        // No callback: only the bride's arrival moves the scene on, and a missing groom doesn't
        // stop it.
        groom->MoveToDestination<Characters::MovingState>(*groomPlace, nullptr);
    }
    Characters::SpecificCharacter* bride = nullptr;
    // Walks the list itself instead of calling FindSpecificCharacter, which logs a miss; an absent
    // bride is normal here. Should several be listed, the last one is taken.
    for (Characters::SpecificCharacter* present : allocator->SpecificCharacters())
        if (present->CharacterType() == CharacterType::Bride) bride = present;
    if (bride)
        bride->transform().SetPosition(*getOut);
    else
        bride = allocator->SpawnSpecific(CharacterType::Bride, *getOut);
    if (!bride) {
        InvokeLater(CompletionDelay, _finalAction);
        return;
    }
    _characters.push_back(&bride->transform());
    bride->MoveToDestination<Characters::MovingState>(*bridePlace, [this] { OnBrideArrived(); });
}

void NewlywedsArrivingOutcome::OnBrideArrived() {
    // The angles are in degrees and glm expects radians, so 180 becomes about 3.14, a half turn
    // about the y axis.
    const glm::quat facingGuests(glm::radians(glm::vec3(0.0f, 180.0f, 0.0f)));
    for (Engine::Transform* character : _characters) character->SetRotation(facingGuests);
    InvokeLater(CompletionDelay, _finalAction);
}

}  // namespace Gameplay::Outcomes::Behavioral::WeddingRelated
