/*
 * Starts or stops a visual effect on one guest, as the authored play flag says, and continues
 * after a fixed delay. The two modes work as a pair through the level's allocator: one run assigns
 * a guest and freezes it, and a later run with play off finds the same guest and releases it. The
 * outcome itself remembers nothing between them.
 */
#include "game/outcomes/character_related/VisualizingCharacterEffectOutcome.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "game/characters/DummyCharacter.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/states/FreezeState.h"
#include "game/characters/states/IdleState.h"
#include "game/characters/visual_effects/VisualEffectPlayer.h"
#include "game/outcomes/PlayingLevel.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::CharacterRelated::VisualizingCharacterEffectOutcome);

namespace Gameplay::Outcomes::CharacterRelated {

void VisualizingCharacterEffectOutcome::Fields(Engine::FieldVisitor& f) {
    Outcome::Fields(f);
    f.Field("play", play);
    Engine::Bind(f, "effectType", effectType);
}

void VisualizingCharacterEffectOutcome::Implement(std::function<void()> finalAction) {
    const PlayingLevel level = PlayingLevel::Find(_serviceLocator);
    if (Characters::Control::CharacterAllocator* allocator = level.Allocator()) {
        if (play) {
            // With no guest to assign, the scene is skipped and only the delay runs.
            if (Characters::DummyCharacter* guest = allocator->AssignGuest()) {
                if (auto* effects = guest->VisualEffectPlayer()) effects->Play(effectType);
                // Frozen even when it has no effect player, so the guest stays put until another
                // outcome changes its state.
                guest->SetState<Characters::FreezeState>();
            }
        } else if (Characters::DummyCharacter* guest = allocator->AssignedGuest()) {
            // Stops the type authored on this outcome, so it must name the same effect as the one
            // that started it.
            if (auto* effects = guest->VisualEffectPlayer()) effects->Stop(effectType);
            guest->SetState<Characters::IdleState>();
        }
    }
    InvokeLater(CompletionDelay, std::move(finalAction));
}

}  // namespace Gameplay::Outcomes::CharacterRelated
