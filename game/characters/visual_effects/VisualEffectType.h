/*
 * Defines the effect types used as keys for a character's effects, and declares the name table
 * that gives them text.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"

namespace Gameplay::Characters::VisualEffects {

// The particle effects a character can show.
enum class VisualEffectType {
    Appearing = 0,
    Flash = 1,
    Sleeping = 2,
    FightingBubble = 3,
    SpeakingBubble = 4,
    Firework = 5,
    Focus = 6,
    UpgradingCharacter = 7,
};

std::string ToString(VisualEffectType value);

}  // namespace Gameplay::Characters::VisualEffects

// This specialization has to be declared before any code uses EnumNames for this type, or the
// compiler would instantiate the primary template instead.
template <>
struct Engine::EnumNames<Gameplay::Characters::VisualEffects::VisualEffectType> {
    static const std::vector<std::pair<std::string, Gameplay::Characters::VisualEffects::VisualEffectType>>&
    Get();
};
