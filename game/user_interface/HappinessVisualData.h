#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "game/IThreshold.h"

namespace Gameplay::UserInterface {

// A row of a happiness icon table: the icon (a sprite file under content/) shown from its minimum up.
class HappinessVisualData : public IThreshold {
  public:
    float MinimumThreshold() const override { return _minimumThreshold; }
    const std::string& Icon() const { return _icon; }

    void Fields(Engine::FieldVisitor& f) {
        f.Field("MinimumThreshold", _minimumThreshold);
        f.Field("Icon", _icon);
    }

  private:
    float _minimumThreshold = 0.0f;
    std::string _icon;
};

}  // namespace Gameplay::UserInterface
