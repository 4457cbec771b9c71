#pragma once

#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "game/TextOutput.h"
#include "game/characters/CharacterName.h"

namespace Gameplay {

// An authored text that may carry the level's drawn character names. When `needNames` is set, Get()
// formats `text` (not `englishText`) with one name per entry of `chracterNames`, "{0}" being the first;
// otherwise it gives `englishText` as it stands.
class TextOutputWithName : public TextOutput {
  public:
    std::string Get() const override;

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
