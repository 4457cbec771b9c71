/*
 * Hands the authored location description to the level's LocationActor and turns its report into
 * the end of the run. Implement keeps the final action in a member, because it is needed two
 * callbacks later: first OnBuilded, then the delayed call that it starts.
 */
#include "game/outcomes/spawning/LocationSpawningOutcome.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/tween/DelayedCall.h"
#include "game/actors/LocationActor.h"
#include "game/outcomes/spawning/LevelActorLookup.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::Spawning::LocationSpawningOutcome);

namespace Gameplay::Outcomes::Spawning {

void LocationSpawningOutcome::Fields(Engine::FieldVisitor& f) {
    Outcome::Fields(f);
    f.Field("NeedDecor", _needDecor);
    f.Field("NeedColumn", _needColumn);
    Engine::Bind(f, "MainGroundColors", _mainGroundColors);
    Engine::BindRef(f, "GroundMaterial", _groundMaterial);
    Engine::Bind(f, "WallData", _wallData);
    Engine::BindRef(f, "PodiumMaterial", _podiumMaterial);
    f.Field("NeedCarpet", _needCarpet);
    Engine::Bind(f, "CarpetData", _carpetData);
}

void LocationSpawningOutcome::Implement(std::function<void()> finalAction) {
    _finalAction = std::move(finalAction);
    if (auto* location = FindLevelActor<Actors::LocationActor>(_serviceLocator, _levelService)) {
        location->Show(*this, [this] { OnBuilded(); });
        return;
    }
    // Stands in for the actor's report with the actor's own two durations, so both paths reach
    // OnBuilded. CompletionDelay here is the actor's constant, not this class's 0.25 s, which
    // OnBuilded adds afterwards.
    Engine::Tweens::DelayedCall(Actors::LocationActor::RiseDuration + Actors::LocationActor::CompletionDelay,
                                [this] { OnBuilded(); });
}

void LocationSpawningOutcome::OnBuilded() {
    Engine::Tweens::DelayedCall(CompletionDelay, [this] {
        // Moved to a local first, so the function being run is not overwritten if it starts this
        // outcome again.
        std::function<void()> finalAction = std::move(_finalAction);
        if (finalAction) finalAction();
    });
}

}  // namespace Gameplay::Outcomes::Spawning
