#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Gameplay::UserInterface::LevelOutcomes {

// One row of a level outcome panel: the amount text (the descendant "AmountDisplay") and the icon's
// rectangle (the descendant "Image"), which a count punches.
class InfoGroup : public Engine::Component {
  public:
    Engine::Text* AmountDisplay() const { return m_AmountDisplay; }
    Engine::RectTransform* IconTarget() const { return m_IconTarget; }

    void DisplayZeroAmount();
    // Shows the amount in decimal digits, a negative one with its minus sign.
    void DisplayAmount(int amount);

    virtual void SetRefs();
    void OnValidate() override { SetRefs(); }

  private:
    Engine::Text* m_AmountDisplay = nullptr;
    Engine::RectTransform* m_IconTarget = nullptr;
};

}  // namespace Gameplay::UserInterface::LevelOutcomes
