#pragma once

#include "framework/popups/View.h"

namespace Engine {
class Button;
}

namespace Gameplay::UserInterface::LevelOutcomes {

// The view of a popup that ends a level: its main panel and the continue button (the descendant
// "ContinueButton") that ends it.
class LevelOutcomeViewBase : public Quillon::Popups::View {
  public:
    Engine::Button* ContinueButton() const { return m_ContinueButton; }

    void SetRefs() override;

  private:
    Engine::Button* m_ContinueButton = nullptr;
};

}  // namespace Gameplay::UserInterface::LevelOutcomes
