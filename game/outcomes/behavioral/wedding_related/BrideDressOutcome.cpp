/*
 * Finds or brings in the bride and changes her dress, then continues after a fixed delay. The
 * delay is started outside all the checks, so a missing level, point or bride skips the scene but
 * never holds up the outcome.
 */
#include "game/outcomes/behavioral/wedding_related/BrideDressOutcome.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "game/characters/Bride.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/states/FreezeState.h"
#include "game/outcomes/PlayingLevel.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::Behavioral::WeddingRelated::BrideDressOutcome);

namespace Gameplay::Outcomes::Behavioral::WeddingRelated {

void BrideDressOutcome::Fields(Engine::FieldVisitor& f) {
    Outcome::Fields(f);
    Engine::Bind(f, "dressData", dressData);
}

void BrideDressOutcome::Implement(std::function<void()> finalAction) {
    const PlayingLevel level = PlayingLevel::Find(_serviceLocator);
    if (Characters::Control::CharacterAllocator* allocator = level.Allocator()) {
        Characters::Bride* bride = allocator->FindSpecificCharacter<Characters::Bride>();
        if (!bride) {
            // The centre is looked up only when a bride has to be spawned; one already present
            // changes where she is and keeps her state.
            if (const std::optional<glm::vec3> center =
                    level.PointPosition(Characters::Control::TargetPointType::Center)) {
                bride = allocator->SpawnSpecific<Characters::Bride>(*center);
                if (bride) bride->SetState<Characters::FreezeState>();
            }
        }
        // Reached by both the found and the newly spawned bride; null here means that there was no
        // centre or the spawn gave nobody.
        if (bride) bride->ChangeDress(dressData);
    }
    InvokeLater(CompletionDelay, std::move(finalAction));
}

}  // namespace Gameplay::Outcomes::Behavioral::WeddingRelated
