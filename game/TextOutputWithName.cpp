/*
 * Builds the shown string anew at each call: every slot is looked up in NameProvider in list
 * order, so a slot listed twice fills two placeholders.
 */
#include "game/TextOutputWithName.h"

#include "framework/extensions/StringExtension.h"
#include "game/characters/NameProvider.h"

namespace Gameplay {

std::string TextOutputWithName::Get() const {
    if (!needNames) return englishText;
    std::vector<std::string> names;
    names.reserve(chracterNames.size());
    for (Characters::CharacterName slot : chracterNames)
        names.push_back(Characters::NameProvider::GetName(slot));
    return Quillon::Extensions::StringExtension::Formatted(text, names);
}

}  // namespace Gameplay
