#pragma once

#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "game/characters/CharacterName.h"

namespace Gameplay::Characters {

// The names a name slot draws from; each slot has at least one name.
class RandomNameData {
  public:
    Characters::CharacterName CharacterName() const { return _characterName; }
    const std::vector<std::string>& Names() const { return names; }

    void Fields(Engine::FieldVisitor& f) {
        Engine::Bind(f, "CharacterName", _characterName);
        Engine::Bind(f, "names", names);
    }

  private:
    Characters::CharacterName _characterName = Characters::CharacterName::Granny;
    std::vector<std::string> names;
};

}  // namespace Gameplay::Characters
