/*
 * Ties the dress's look to the time she is enabled: OnEnable records it, ChangeDress overwrites it
 * on the dress entity, and OnDisable writes the record back.
 */
#include "game/characters/Bride.h"

#include "engine/content/TypeRegistry.h"
#include "framework/extensions/FindingChildExtension.h"
#include "game/actors/VisualEntity.h"
#include "game/characters/visual_effects/VisualEffectPlayer.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Characters::Bride);

namespace Gameplay::Characters {

void Bride::SetRefs() {
    SpecificCharacter::SetRefs();
    dress = Quillon::Extensions::FindingChildExtension::FindDeepChild<Gameplay::VisualEntity>(
        transform(), "Wedding_dress");
}

void Bride::OnEnable() {
    SpecificCharacter::OnEnable();
    // Recorded at each enable, so a look put on while she is disabled becomes the one that later
    // changes are undone to.
    if (dress) _defaultDressVisual = dress->CurrentVisual();
}

void Bride::OnDisable() {
    SpecificCharacter::OnDisable();
    if (dress) dress->SetVisual(_defaultDressVisual);
}

void Bride::ChangeDress(const Gameplay::VisualData& visualData) {
    if (auto* effects = VisualEffectPlayer())
        effects->Play(VisualEffects::VisualEffectType::UpgradingCharacter);
    if (dress) dress->SetVisual(visualData);
}

}  // namespace Gameplay::Characters
