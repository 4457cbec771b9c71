/*
 * Supplies the text of the reaction types, which ReactionConfig uses when it logs a missing emoji.
 */
#include "game/characters/reactions/ReactionType.h"

namespace Gameplay::Characters::Reactions {

std::string ToString(ReactionType value) {
    return Engine::EnumName(value);
}

}  // namespace Gameplay::Characters::Reactions

const std::vector<std::pair<std::string, Gameplay::Characters::Reactions::ReactionType>>&
Engine::EnumNames<Gameplay::Characters::Reactions::ReactionType>::Get() {
    using Gameplay::Characters::Reactions::ReactionType;
    // Rows pair a name with an enumerator, not with a position, so their order is free: None
    // stands first although its value is 9. The strings repeat the enumerators letter for letter,
    // odd capitals such as WoW included, and anything that refers to a reaction by name depends on
    // that spelling.
    static const std::vector<std::pair<std::string, ReactionType>> names = {
        {"None", ReactionType::None},
        {"Good", ReactionType::Good},
        {"Bad", ReactionType::Bad},
        {"Confused", ReactionType::Confused},
        {"RollingEyes", ReactionType::RollingEyes},
        {"Applause", ReactionType::Applause},
        {"Tired", ReactionType::Tired},
        {"InLove", ReactionType::InLove},
        {"Laughing", ReactionType::Laughing},
        {"Dizzy", ReactionType::Dizzy},
        {"Meh", ReactionType::Meh},
        {"WoW", ReactionType::WoW},
        {"Questioned", ReactionType::Questioned},
        {"Crying", ReactionType::Crying},
        {"Kissing", ReactionType::Kissing},
        {"Embarrassed", ReactionType::Embarrassed},
        {"Angry", ReactionType::Angry},
        {"GrinWithSweat", ReactionType::GrinWithSweat},
        {"Like", ReactionType::Like},
    };
    return names;
}
