/*
 * Runs one of two photo scenes, chosen by needPhotographer. In the guest scene the effects are
 * started and the final action is scheduled in the same call. In the hired scene control passes
 * through the walk to OnArrived, which needs _character and _finalAction kept from Implement.
 */
#include "game/outcomes/spawning/PhotographerSelectionOutcome.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/characters/DummyCharacter.h"
#include "game/characters/Photographer.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/states/IdleState.h"
#include "game/characters/states/MovingState.h"
#include "game/characters/visual_effects/VisualEffectPlayer.h"
#include "game/outcomes/PlayingLevel.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::Spawning::PhotographerSelectionOutcome);

namespace Gameplay::Outcomes::Spawning {

using Characters::Control::TargetPointType;

void PhotographerSelectionOutcome::Fields(Engine::FieldVisitor& f) {
    Outcome::Fields(f);
    f.Field("needPhotographer", needPhotographer);
    f.Field("headohones", headohones);
    f.Field("hat", hat);
}

void PhotographerSelectionOutcome::Implement(std::function<void()> finalAction) {
    _finalAction = std::move(finalAction);
    // Cleared on each run; otherwise a run that finds no points would take the photographer of an
    // earlier run for its own and read an empty center.
    _character = nullptr;
    const PlayingLevel level = PlayingLevel::Find(_serviceLocator);
    if (!needPhotographer) {
        if (Characters::Control::CharacterAllocator* allocator = level.Allocator()) {
            // Rounding to the nearest whole: 7 guests give 2.33, so 2 flash; 8 give 2.67, so 3; a
            // single guest gives 0.33, so nobody does.
            const int count =
                static_cast<int>(std::lround(static_cast<float>(allocator->GuestAmount()) / 3.0f));
            std::vector<Characters::DummyCharacter*>& guests = allocator->GetShuffledGuests();
            // The second bound keeps the index inside the list should it be shorter than the
            // amount counted above.
            for (int i = 0; i < count && i < static_cast<int>(guests.size()); ++i)
                if (auto* effects = guests[static_cast<std::size_t>(i)]->VisualEffectPlayer())
                    effects->Play(Characters::VisualEffects::VisualEffectType::Flash);
        }
        InvokeLater(GuestPhotoDelay, _finalAction);
        return;
    }

    const std::optional<glm::vec3> spawn = level.PointPosition(TargetPointType::CharacterSpawningPoint);
    // The centre is looked up only when the spawning point exists, so a set center also proves
    // that *spawn can be read.
    const std::optional<glm::vec3> center =
        spawn ? level.PointPosition(TargetPointType::Center) : std::nullopt;
    if (center) _character = level.Allocator()->SpawnSpecific<Characters::Photographer>(*spawn);
    // Covers a missing point as well as a failed spawn: nobody walks, and the outcome goes on 0.5
    // s from now.
    if (!_character) {
        InvokeLater(ArrivalDelay, _finalAction);
        return;
    }
    if (Engine::GameObject* headphones = _character->Headphones()) headphones->SetActive(headohones);
    if (Engine::GameObject* cap = _character->Hat()) cap->SetActive(hat);
    _character->MoveToDestination<Characters::MovingState>(*center, [this] { OnArrived(); });
}

void PhotographerSelectionOutcome::OnArrived() {
    if (_character) _character->SetState<Characters::IdleState>();
    InvokeLater(ArrivalDelay, _finalAction);
}

}  // namespace Gameplay::Outcomes::Spawning
