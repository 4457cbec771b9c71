/*
 * Keeps the happiness count and reports its normalised value after each change, so the caller can
 * move the meter without a second call.
 */
#include "game/user_interface/HappinessTracker.h"

#include <algorithm>
#include <cstdint>

#include "framework/extensions/IntExtension.h"

namespace Gameplay::UserInterface {

void HappinessTracker::AdjustHappiness(int amount, float& normalizedHappiness) {
    _currentHappiness =
        std::min(Quillon::Extensions::IntExtension::ClampedSum(_currentHappiness, amount), _maxHappiness);
    // Runs after the sum: -5 plus 3 gives -2, which this lifts to 1.
    TryMaintainPositiveHappiness(amount);
    normalizedHappiness = GetNormilizedHappineess();
}

bool HappinessTracker::TryRemove(int amount, float& normalizedHappiness) {
    // Filled in before the test, so a refused removal still reports the present value.
    normalizedHappiness = GetNormilizedHappineess();
    // Widened to 64 bits so the subtraction can't overflow; 3 less 5 gives -2 and is refused.
    const std::int64_t rest = std::int64_t{_currentHappiness} - amount;
    if (rest < 0) return false;
    _currentHappiness = Quillon::Extensions::IntExtension::ClampedSum(rest, 0);
    normalizedHappiness = GetNormilizedHappineess();
    return true;
}

void HappinessTracker::SetHappiness(int happineess, float& normalizedHappiness) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    _currentHappiness = std::clamp(happineess, 0, std::max(_maxHappiness, 0));
    normalizedHappiness = GetNormilizedHappineess();
}

float HappinessTracker::GetNormilizedHappineess() const {
    // Happiness 50 with a ceiling of 100 gives 0.2 + 0.4 = 0.6.
    return 0.2f +
           0.8f * static_cast<float>(std::max(_currentHappiness, 0)) / static_cast<float>(_maxHappiness);
}

void HappinessTracker::TryMaintainPositiveHappiness(int amount) {
    if (_currentHappiness <= 0 && amount > 0) _currentHappiness = 1;
}

}  // namespace Gameplay::UserInterface
