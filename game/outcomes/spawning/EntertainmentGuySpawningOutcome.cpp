/*
 * Fills in the entertainer's part of the shared spawning sequence: the spawn, the target of the
 * walk, the state on arrival and the departure when the timer runs out. The spawn stores the
 * position it used in _spawnPoint, and the departure reads it back as the place to return to. The
 * two steps are therefore tied together: a spawn has to succeed before the stored point means
 * anything.
 */
#include "game/outcomes/spawning/EntertainmentGuySpawningOutcome.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/characters/EntertainmentGuy.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/states/EntertainmentState.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::Spawning::EntertainmentGuySpawningOutcome);

namespace Gameplay::Outcomes::Spawning {

using Characters::EntertainmentGuy;

void EntertainmentGuySpawningOutcome::Fields(Engine::FieldVisitor& f) {
    SpecificCharacterSpawningOutcomeBase::Fields(f);
    Engine::BindRef(f, "characterTexture", characterTexture);
    f.Field("needHat", needHat);
    f.Field("needClown", needClown);
    Engine::Bind(f, "entertainmentAction", entertainmentAction);
}

Characters::SpecificCharacter* EntertainmentGuySpawningOutcome::SpawnCharacter() {
    const std::optional<glm::vec3> spawn =
        PointPosition(Characters::Control::TargetPointType::CharacterSpawningPoint);
    // A missing spawning point and a failed spawn both end as a null guy, and the return below
    // then leaves _spawnPoint untouched.
    EntertainmentGuy* guy = spawn ? Allocator().SpawnSpecific<EntertainmentGuy>(*spawn) : nullptr;
    if (!guy) return nullptr;
    _spawnPoint = *spawn;
    guy->SetTexture(characterTexture);
    if (Engine::GameObject* hat = guy->Hat()) hat->SetActive(needHat);
    if (Engine::GameObject* clown = guy->Clown()) clown->SetActive(needClown);
    guy->SetCurrentAction(entertainmentAction);
    return guy;
}

std::optional<glm::vec3> EntertainmentGuySpawningOutcome::GetTargetPosition() {
    return PointPosition(Characters::Control::TargetPointType::EntertainmentGuyPoint);
}

void EntertainmentGuySpawningOutcome::SetCharacterStateOnArrived() {
    if (_character) _character->SetState<Characters::EntertainmentState>();
}

void EntertainmentGuySpawningOutcome::OnTimerRunOut() {
    // The base's own timeout step runs before the character is sent off, and _character is read
    // only after it.
    SpecificCharacterSpawningOutcomeBase::OnTimerRunOut();
    Allocator().ForceSpecificCharacterToLeave(_character, _spawnPoint);
}

}  // namespace Gameplay::Outcomes::Spawning
