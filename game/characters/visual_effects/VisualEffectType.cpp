/*
 * Pairs each visual effect type with its text name and turns a value into text through the
 * engine's enum helper. The table is the single place where the names are written.
 */
#include "game/characters/visual_effects/VisualEffectType.h"

namespace Gameplay::Characters::VisualEffects {

std::string ToString(VisualEffectType value) {
    return Engine::EnumName(value);
}

}  // namespace Gameplay::Characters::VisualEffects

const std::vector<std::pair<std::string, Gameplay::Characters::VisualEffects::VisualEffectType>>&
Engine::EnumNames<Gameplay::Characters::VisualEffects::VisualEffectType>::Get() {
    using Gameplay::Characters::VisualEffects::VisualEffectType;
    // Built on the first call and kept for the program's life, which lets Get return a reference.
    // A new enumerator needs a row here too; for example, value 3 is listed as "FightingBubble".
    static const std::vector<std::pair<std::string, VisualEffectType>> names = {
        {"Appearing", VisualEffectType::Appearing},
        {"Flash", VisualEffectType::Flash},
        {"Sleeping", VisualEffectType::Sleeping},
        {"FightingBubble", VisualEffectType::FightingBubble},
        {"SpeakingBubble", VisualEffectType::SpeakingBubble},
        {"Firework", VisualEffectType::Firework},
        {"Focus", VisualEffectType::Focus},
        {"UpgradingCharacter", VisualEffectType::UpgradingCharacter},
    };
    return names;
}
