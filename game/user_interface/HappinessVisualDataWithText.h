#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "game/user_interface/HappinessVisualData.h"

namespace Gameplay::UserInterface {

// A happiness icon row with a text beside it that nothing reads.
class HappinessVisualDataWithText : public HappinessVisualData {
  public:
    const std::string& Text() const { return _text; }

    void Fields(Engine::FieldVisitor& f) {
        HappinessVisualData::Fields(f);
        f.Field("Text", _text);
    }

  private:
    std::string _text;
};

}  // namespace Gameplay::UserInterface
