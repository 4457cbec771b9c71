#pragma once

#include "engine/core/Event.h"

namespace Quillon::Popups::FailWithContinue {

// What the fail-with-continue state hears of its popup: OnContinue once a rewarded advert has paid
// out, OnFail when the player declines, the countdown runs out or the advert fails. Each is raised
// before the popup closes.
class IFailContinuablePresenter {
  public:
    virtual ~IFailContinuablePresenter() = default;

    Engine::Event<> OnContinue;
    Engine::Event<> OnFail;
};

}  // namespace Quillon::Popups::FailWithContinue
