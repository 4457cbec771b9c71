#pragma once

#include <functional>

namespace Gameplay::UserInterface::Caution {

// What the level gives the caution popup before it opens: what to do once the player has tapped it and
// it has faded out.
class ICautionPopupPresenter {
  public:
    virtual ~ICautionPopupPresenter() = default;

    virtual void Init(std::function<void()> onClosed) = 0;
};

}  // namespace Gameplay::UserInterface::Caution
