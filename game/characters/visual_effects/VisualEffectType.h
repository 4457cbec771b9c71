/*
 * Lists the effect types once as name and number pairs, from which the enum is made that
 * VisualEffectEntity carries and VisualEffectPlayer uses as its key.
 */
#pragma once

#include "engine/content/EnumNames.h"

namespace Gameplay::Characters::VisualEffects {

// The particle effects a character can show.
#define GAMEPLAY_VISUAL_EFFECT_TYPES(X) \
    X(Appearing, 0)                     \
    X(Flash, 1)                         \
    X(Sleeping, 2)                      \
    X(FightingBubble, 3)                \
    X(SpeakingBubble, 4)                \
    X(Firework, 5)                      \
    X(Focus, 6)                         \
    X(UpgradingCharacter, 7)
ENGINE_NAMED_ENUM(VisualEffectType, GAMEPLAY_VISUAL_EFFECT_TYPES);

}  // namespace Gameplay::Characters::VisualEffects
