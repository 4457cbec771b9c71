#pragma once

#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"
#include "game/IThreshold.h"

namespace Gameplay::UserInterface {

// A row of a happiness icon table: the icon shown from its minimum up.
class HappinessVisualData : public IThreshold {
  public:
    float MinimumThreshold() const override { return _minimumThreshold; }
    Engine::Sprite* Icon() const { return _icon; }

    void Fields(Engine::FieldVisitor& f) {
        f.Field("MinimumThreshold", _minimumThreshold);
        Engine::BindRef(f, "Icon", _icon);
    }

  private:
    float _minimumThreshold = 0.0f;
    Engine::Sprite* _icon = nullptr;
};

}  // namespace Gameplay::UserInterface
