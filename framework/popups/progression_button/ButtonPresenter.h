#pragma once

#include <functional>

namespace Quillon::Services::Levels {
class ILevelService;
}

namespace Quillon::Popups::ProgressionButton {

class LevelDependentButton;

// The logic of a level-locked button. The level is read only when the popup that holds the button
// opens (OnOpen): below `openFromLevel` a tap plays the lock's hint, from it on a tap runs the bound
// action. Before the first OnOpen a tap does nothing, and an action bound later waits for the next one.
class ButtonPresenter {
  public:
    ButtonPresenter(int openFromLevel, LevelDependentButton& button,
                    Services::Levels::ILevelService& levelService);
    ButtonPresenter(const ButtonPresenter&) = delete;
    ButtonPresenter& operator=(const ButtonPresenter&) = delete;

    void BindButton(std::function<void()> activeClick);
    void OnOpen();

  private:
    void onClick();

    int m_OpenFromLevel;
    LevelDependentButton& m_Button;
    Services::Levels::ILevelService& m_LevelService;
    std::function<void()> m_ActiveClickAction;
    std::function<void()> m_CurrentClickAction;
};

}  // namespace Quillon::Popups::ProgressionButton
