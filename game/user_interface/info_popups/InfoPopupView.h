#pragma once

#include <functional>
#include <string>

#include "framework/popups/View.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Gameplay::UserInterface::InfoPopups {

// The view of a text popup with one tap button (the descendant "TapButton") and its main text (the
// descendant "MainText"). The callback it keeps runs when the view has faded out after an animated close;
// an instant close (a reset, the end of a level) runs nothing.
class InfoPopupView : public Quillon::Popups::View {
  public:
    Engine::Button* TapButton() const { return m_TapButton; }

    void SetRefs() override;
    // Main text and the callback for the next animated close.
    void Init(const std::string& text, std::function<void()> onHidden);
    using View::Init;

  protected:
    void Hide(bool closeInstantly) override;

    Engine::Text* textDisplay = nullptr;
    std::function<void()> _onHidden;

  private:
    Engine::Button* m_TapButton = nullptr;
};

}  // namespace Gameplay::UserInterface::InfoPopups
