/*
 * Keeps one listener on the button and swaps the action behind it each time OnOpen compares the
 * current level with the threshold.
 */
#include "framework/popups/progression_button/ButtonPresenter.h"

#include "framework/popups/progression_button/LevelDependentButton.h"
#include "framework/services/levels/ILevelService.h"

namespace Quillon::Popups::ProgressionButton {

ButtonPresenter::ButtonPresenter(int openFromLevel, LevelDependentButton& button,
                                 Services::Levels::ILevelService& levelService)
    : m_OpenFromLevel(openFromLevel), m_Button(button), m_LevelService(levelService) {
    m_Button.BindButton([this] { onClick(); });
}

void ButtonPresenter::BindButton(std::function<void()> activeClick) {
    m_ActiveClickAction = std::move(activeClick);
}

void ButtonPresenter::OnOpen() {
    // The threshold itself unlocks: with 5, level 4 shows the lock and level 5 hides it.
    if (m_LevelService.CurrentLevel() < m_OpenFromLevel) {
        m_CurrentClickAction = [this] { m_Button.PlayHintAnimation(); };
        m_Button.ShowLock(m_OpenFromLevel);
        return;
    }
    m_CurrentClickAction = m_ActiveClickAction;
    m_Button.HideLock();
}

void ButtonPresenter::onClick() {
    // Empty before the first OnOpen, or when unlocked with no action bound; calling an empty
    // std::function would throw.
    if (m_CurrentClickAction) m_CurrentClickAction();
}

}  // namespace Quillon::Popups::ProgressionButton
