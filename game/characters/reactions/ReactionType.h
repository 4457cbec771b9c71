#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"

namespace Gameplay::Characters::Reactions {

// The emoji a character can react with. None is 9, not 0: 0 is Good, and stored data holds the numbers.
enum class ReactionType {
    None = 9,
    Good = 0,
    Bad = 1,
    Confused = 2,
    RollingEyes = 3,
    Applause = 4,
    Tired = 5,
    InLove = 6,
    Laughing = 7,
    Dizzy = 8,
    Meh = 10,
    WoW = 11,
    Questioned = 12,
    Crying = 13,
    Kissing = 14,
    Embarrassed = 15,
    Angry = 16,
    GrinWithSweat = 17,
    Like = 18,
};

std::string ToString(ReactionType value);

}  // namespace Gameplay::Characters::Reactions

template <>
struct Engine::EnumNames<Gameplay::Characters::Reactions::ReactionType> {
    static const std::vector<std::pair<std::string, Gameplay::Characters::Reactions::ReactionType>>& Get();
};
