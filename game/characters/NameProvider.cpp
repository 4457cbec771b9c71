/*
 * Draws the names and looks them up in one static table, so Generate on any provider replaces what
 * GetName returns everywhere. It has to run before a text asks for a name.
 */
#include "game/characters/NameProvider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Characters::NameProvider);
ENGINE_REGISTER_GLOBAL_RESET(&Gameplay::Characters::NameProvider::ForgetNames);

namespace Gameplay::Characters {

void NameProvider::Generate() {
    _usedNames.clear();
    for (const RandomNameData& data : nameDictionary) {
        // A slot authored without names gets none; reading it reports the miss.
        if (data.Names().empty()) continue;
        // The first entry wins: if two slots share a CharacterName, the later draw is discarded.
        _usedNames.emplace(data.CharacterName(), data.GetName());
    }
}

std::string NameProvider::GetName(CharacterName name) {
    auto it = _usedNames.find(name);
    if (it != _usedNames.end()) return it->second;
    Engine::Log::Error("Names for character name of " + ToString(name));
    return "";
}

}  // namespace Gameplay::Characters
