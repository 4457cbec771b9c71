#pragma once

#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"
#include "framework/utilities/VisualData.h"

namespace Quillon::Services::StaticData {

// The look of a selectable slot: its focus background and its button background in two looks. No
// configuration holds one yet.
class SlotVisualData {
  public:
    Engine::Sprite* FocusBackground() const { return m_FocusBackground; }
    const Utilities::VisualData<Engine::Sprite*>& ButtonBackground() const { return m_ButtonBackground; }

    void Fields(Engine::FieldVisitor& f) {
        Engine::BindRef(f, "FocusBackground", m_FocusBackground);
        Engine::Bind(f, "ButtonBackground", m_ButtonBackground);
    }

  private:
    Engine::Sprite* m_FocusBackground = nullptr;
    Utilities::VisualData<Engine::Sprite*> m_ButtonBackground;
};

}  // namespace Quillon::Services::StaticData
