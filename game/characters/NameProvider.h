#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "game/characters/CharacterName.h"
#include "game/characters/RandomNameData.h"

namespace Gameplay::Characters {

// The character names of the game. Every level load draws one name per slot into a table shared by
// every text of the process, which holds it until the next load.
class NameProvider final : public Engine::Asset {
  public:
    // Draws one name per slot for this play.
    void Generate();
    // The name drawn for the slot.
    static std::string GetName(CharacterName name);
    // Forgets the drawn names, as a fresh process has none (run by Engine::ResetGlobalState).
    static void ForgetNames() { _usedNames.clear(); }

    void Fields(Engine::FieldVisitor& f) override { Engine::Bind(f, "nameDictionary", nameDictionary); }

  private:
    std::vector<RandomNameData> nameDictionary;

    inline static std::map<CharacterName, std::string> _usedNames;
};

}  // namespace Gameplay::Characters
