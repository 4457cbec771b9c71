#pragma once

#include <functional>
#include <string>

namespace Gameplay::UserInterface::InfoPopups {

// What the level gives the welcome popup before it opens: the occasion's name, its welcome text and
// what to do once the player has tapped the popup and it has faded out.
class IWelcomePopupPresenter {
  public:
    virtual ~IWelcomePopupPresenter() = default;

    virtual void Setup(const std::string& title, const std::string& text, std::function<void()> onClosed) = 0;
};

}  // namespace Gameplay::UserInterface::InfoPopups
