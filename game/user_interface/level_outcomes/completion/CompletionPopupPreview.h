#pragma once

#include "game/user_interface/level_outcomes/OutcomePopupPreview.h"

namespace Quillon::Services::Levels {
class ILevelService;
}

namespace Gameplay::UserInterface::LevelOutcomes::Completion {

class CompletionSummaryView;

// The completion popup's preview: a card of the finished occasion (the first CompletionSummaryView below
// it) that the player taps away before the panel fades in. Hiding it with the popup closes the card at
// once, so the panel is not asked to fade in afterwards.
class CompletionPopupPreview final : public OutcomePopupPreview {
  public:
    void Init(const Quillon::Services::IServiceLocator& serviceLocator) override;
    void Show(std::function<void()> onCompleted) override;
    void Hide() override;

    void OnValidate() override;

  private:
    void OnTapButtonClick();

    CompletionSummaryView* view = nullptr;
    Quillon::Services::Levels::ILevelService* _levelService = nullptr;
};

}  // namespace Gameplay::UserInterface::LevelOutcomes::Completion
