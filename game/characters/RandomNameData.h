#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "game/characters/CharacterName.h"

namespace Gameplay::Characters {

// The names a name slot draws from; each slot has at least one name.
class RandomNameData {
  public:
    Characters::CharacterName CharacterName() const { return _characterName; }
    const std::vector<std::string>& Names() const { return names; }
    // One of the names, drawn uniformly; the empty string when there is none.
    std::string GetName() const {
        if (names.empty()) return "";
        return names[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(names.size())))];
    }

    void Fields(Engine::FieldVisitor& f) {
        Engine::Bind(f, "CharacterName", _characterName);
        Engine::Bind(f, "names", names);
    }

  private:
    Characters::CharacterName _characterName = Characters::CharacterName::Granny;
    std::vector<std::string> names;
};

}  // namespace Gameplay::Characters
