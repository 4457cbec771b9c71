#pragma once

#include <functional>
#include <string>

#include "game/user_interface/info_popups/InfoPopupView.h"

namespace Gameplay::UserInterface::InfoPopups {

// A text popup with a title (the descendant "Title") above its main text.
class WelcomeView : public InfoPopupView {
  public:
    void SetRefs() override;
    void Init(const std::string& title, const std::string& text, std::function<void()> onHidden);
    using InfoPopupView::Init;

  protected:
    Engine::Text* titleDisplay = nullptr;
};

}  // namespace Gameplay::UserInterface::InfoPopups
