#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace Quillon::Services::Collectables {
class IWalletAddable;
}
namespace Quillon::Utilities {
class ICoroutineRunner;
}

namespace Gameplay::UserInterface::LevelOutcomes {
class InfoGroup;
}

namespace Gameplay::UserInterface::LevelOutcomes::Completion {

// Counts an amount out of a panel row into a wallet-like receiver in a fixed number of equal steps, one
// per interval of game time: each step takes the step size (the amount over the steps, rounded up) or
// what is left, shows what remains on the row, punches the row and hands the share on. Every count makes
// all its steps, so an amount used up early hands on shares of 0 at the end; an amount of 0 or less is
// not counted and the continuation runs at once. Once started, a count runs to its end.
class WalletAmountAnimator {
  public:
    WalletAmountAnimator(float duration, int intervals,
                         Quillon::Services::Collectables::IWalletAddable* walletAddable,
                         Quillon::Utilities::ICoroutineRunner* coroutineRunner);

    void Animate(int startAmount, InfoGroup* infoGroup, std::function<void()> onCompleted);

  private:
    Engine::Routine count(int startAmount, InfoGroup* infoGroup, std::function<void()> onCompleted);

    int _intervals;
    float _intervalDuration;
    Quillon::Services::Collectables::IWalletAddable* _walletAddable;
    Engine::WaitForSeconds _delay;
    Quillon::Utilities::ICoroutineRunner* _coroutineRunner;
};

}  // namespace Gameplay::UserInterface::LevelOutcomes::Completion
