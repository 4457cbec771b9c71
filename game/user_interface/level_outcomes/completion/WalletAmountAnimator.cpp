/*
 * Moves an amount in steps from an info row to a receiver. Animate chooses between finishing at
 * once and starting the coroutine count, which fixes one step size and then, on each pass, lowers
 * the row, raises the receiver and waits. No share exceeds what remains, so the receiver never
 * gets more than the start amount.
 */
#include "game/user_interface/level_outcomes/completion/WalletAmountAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/services/collectables/IWalletAddable.h"
#include "framework/utilities/ICoroutineRunner.h"
#include "game/user_interface/level_outcomes/InfoGroup.h"

namespace Gameplay::UserInterface::LevelOutcomes::Completion {

namespace {

void punch(Engine::RectTransform* target, float duration) {
    if (target) Engine::Tweens::PunchScale(target->transform(), {0.4f, 0.4f, 0.4f}, duration, 3, 1.0f);
}

}  // namespace

// Fewer than 1 interval is raised to 1, which avoids a division by zero. _delay is built from
// _intervalDuration, so that member must stay declared before it.
WalletAmountAnimator::WalletAmountAnimator(float duration, int intervals,
                                           Quillon::Services::Collectables::IWalletAddable* walletAddable,
                                           Quillon::Utilities::ICoroutineRunner* coroutineRunner)
    : _intervals(std::max(intervals, 1)),
      _intervalDuration(duration / static_cast<float>(std::max(intervals, 1))),
      _walletAddable(walletAddable),
      _delay{_intervalDuration},
      _coroutineRunner(coroutineRunner) {}

void WalletAmountAnimator::Animate(int startAmount, InfoGroup* infoGroup, std::function<void()> onCompleted) {
    if (startAmount <= 0 || !_coroutineRunner) {
        // Nothing to count, or nothing to count with: the receiver takes the amount at once.
        if (startAmount > 0 && _walletAddable) _walletAddable->Add(startAmount, true);
        if (onCompleted) onCompleted();
        return;
    }
    // The count goes on after this call returns, so the animator, the row and the receiver must
    // outlive it.
    _coroutineRunner->StartCoroutine(count(startAmount, infoGroup, std::move(onCompleted)));
}

Engine::Routine WalletAmountAnimator::count(int startAmount, InfoGroup* infoGroup,
                                            std::function<void()> onCompleted) {
    // For 12 in 5 intervals, 2.4 is rounded up to 3: the shares are 3, 3, 3, 3, 0 and the row
    // shows 9, 6, 3, 0, 0. Rounding down to 2 would leave 2 uncounted.
    const int step =
        static_cast<int>(std::ceil(static_cast<float>(startAmount) / static_cast<float>(_intervals)));
    int remaining = startAmount;
    for (int i = 0; i < _intervals; ++i) {
        const int share = std::min(step, remaining);
        if (infoGroup) {
            infoGroup->DisplayAmount(remaining - share);
            // At half the interval, a punch is due to end before the next step starts another.
            if (infoGroup->AmountDisplay())
                punch(&infoGroup->AmountDisplay()->rectTransform(), _intervalDuration / 2);
            punch(infoGroup->IconTarget(), _intervalDuration / 2);
        }
        if (_walletAddable) _walletAddable->Add(share, true);
        remaining -= share;
        co_await _delay;
    }
    // The last share is followed by a wait too, so the continuation comes an interval after it.
    if (onCompleted) onCompleted();
    if (infoGroup) infoGroup->DisplayZeroAmount();
}

}  // namespace Gameplay::UserInterface::LevelOutcomes::Completion
