/*
 * Stops the assigned guest's effect and sends the guest out of the level, then continues after a
 * fixed delay. The guest comes from the playing level's allocator, where an earlier outcome
 * assigned it, so the two outcomes share state only through that allocator.
 */
#include "game/outcomes/character_related/ForcingToLeaveAssignedGuestOutcome.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "game/characters/DummyCharacter.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/visual_effects/VisualEffectPlayer.h"
#include "game/outcomes/PlayingLevel.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::CharacterRelated::ForcingToLeaveAssignedGuestOutcome);

namespace Gameplay::Outcomes::CharacterRelated {

void ForcingToLeaveAssignedGuestOutcome::Fields(Engine::FieldVisitor& f) {
    Outcome::Fields(f);
    Engine::Bind(f, "effectType", effectType);
}

void ForcingToLeaveAssignedGuestOutcome::Implement(std::function<void()> finalAction) {
    const PlayingLevel level = PlayingLevel::Find(_serviceLocator);
    Characters::DummyCharacter* guest = level.Allocator() ? level.Allocator()->AssignedGuest() : nullptr;
    if (guest) {
        // Without an exit point nothing is changed: the guest keeps both its effect and its
        // assignment.
        if (const std::optional<glm::vec3> exit =
                level.PointPosition(Characters::Control::TargetPointType::CharacterSpawningPoint)) {
            // The effect player is optional; a guest without one is still sent out. Only the
            // authored effectType is stopped, so it has to match the effect that was started.
            if (auto* effects = guest->VisualEffectPlayer()) effects->Stop(effectType);
            level.Allocator()->ForceGuestToLeave(guest, *exit);
        }
    }
    InvokeLater(CompletionDelay, std::move(finalAction));
}

}  // namespace Gameplay::Outcomes::CharacterRelated
