#pragma once

#include "framework/popups/View.h"

namespace Engine {
class Button;
}

namespace Gameplay::UserInterface::LevelOutcomes {

class InfoGroup;
class MoodInfoGroup;
class OutcomePopupPreview;

// The view of a popup that ends a level: a preview (the first OutcomePopupPreview below the view, hidden
// ones included) shown before the main panel, the panel's happiness row (the first MoodInfoGroup), its
// budget row (the descendant "MoneyGroup") and the continue button (the descendant "ContinueButton").
// Opening shows the preview with the panel transparent; the panel fades in when the preview is done.
class LevelOutcomeViewBase : public Quillon::Popups::View {
  public:
    Engine::Button* ContinueButton() const { return m_ContinueButton; }
    OutcomePopupPreview* Preview() const { return m_Preview; }
    LevelOutcomes::MoodInfoGroup* MoodInfoGroup() const { return m_MoodInfoGroup; }
    InfoGroup* SavedBudgetGroup() const { return m_SavedBudgetGroup; }

    void SetRefs() override;
    void Open() override;
    void Close(bool closeInstantly) override;

  private:
    Engine::Button* m_ContinueButton = nullptr;
    OutcomePopupPreview* m_Preview = nullptr;
    LevelOutcomes::MoodInfoGroup* m_MoodInfoGroup = nullptr;
    InfoGroup* m_SavedBudgetGroup = nullptr;
};

}  // namespace Gameplay::UserInterface::LevelOutcomes
