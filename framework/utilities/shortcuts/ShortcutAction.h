#pragma once

#include <functional>
#include <utility>

namespace Quillon::Utilities::Shortcuts {

// A key bound to a developer command (keys as Engine::Input names them). No binding is made in the
// game: nothing creates one outside tests.
class ShortcutAction {
  public:
    ShortcutAction(int keyCode, std::function<void()> action)
        : m_KeyCode(keyCode), m_Action(std::move(action)) {}

    int KeyCode() const { return m_KeyCode; }
    // Runs the action, when there is one.
    void DoAction() const {
        if (m_Action) m_Action();
    }

  private:
    int m_KeyCode;
    std::function<void()> m_Action;
};

}  // namespace Quillon::Utilities::Shortcuts
