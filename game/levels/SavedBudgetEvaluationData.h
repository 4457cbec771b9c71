#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "game/IThreshold.h"

namespace Gameplay::Levels {

// A row of the saved-budget rating: the text shown for a remaining share of the budget from its minimum up.
class SavedBudgetEvaluationData : public IThreshold {
  public:
    float MinimumThreshold() const override { return _minimumThreshold; }
    const std::string& Text() const { return _text; }

    void Fields(Engine::FieldVisitor& f) {
        f.Field("MinimumThreshold", _minimumThreshold);
        f.Field("Text", _text);
    }

  private:
    float _minimumThreshold = 0.0f;
    std::string _text;
};

}  // namespace Gameplay::Levels
