#pragma once

#include <vector>

#include "game/TextOutput.h"
#include "game/characters/CharacterName.h"

namespace Gameplay {

// An authored text that may carry the level's drawn character names: when `needNames` is set, its
// `text` takes one name per entry of `chracterNames`, "{0}" being the first.
class TextOutputWithName : public TextOutput {
  public:
    void Fields(Engine::FieldVisitor& f) {
        TextOutput::Fields(f);
        f.Field("needNames", needNames);
        Engine::Bind(f, "chracterNames", chracterNames);
    }

  protected:
    bool needNames = false;
    std::vector<Characters::CharacterName> chracterNames;
};

}  // namespace Gameplay
