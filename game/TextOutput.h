#pragma once

#include <string>

#include "engine/content/Fields.h"

namespace Gameplay {

// An authored text: `text` is the template that names can be filled into, `englishText` the text shown
// as it stands. Get() gives the English text.
class TextOutput {
  public:
    virtual ~TextOutput() = default;

    virtual std::string Get() const { return englishText; }

    void Fields(Engine::FieldVisitor& f) {
        f.Field("text", text);
        f.Field("englishText", englishText);
    }

  protected:
    std::string text;
    std::string englishText;
};

}  // namespace Gameplay
