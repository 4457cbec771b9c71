#pragma once

namespace Gameplay::UserInterface {

// The guests' happiness over one occasion, with its ceiling. Happiness may sink below 0 (losses have no
// floor), but a gain always leaves it at 1 or more; it rises above the ceiling only through an initial
// value authored above it. The normalised value the meter shows runs from 0.2 (happiness 0 or below)
// to 1.0 (at the ceiling). The ceiling must be positive.
class HappinessTracker {
  public:
    HappinessTracker(int initialHappiness, int maxHappiness)
        : _maxHappiness(maxHappiness), _currentHappiness(initialHappiness) {}

    int CurrentHappiness() const { return _currentHappiness; }

    // Adds `amount`, capped at the ceiling; a positive amount never leaves happiness at 0 or below.
    void AdjustHappiness(int amount, float& normalizedHappiness);
    // Takes `amount` away only when that leaves 0 or more.
    bool TryRemove(int amount, float& normalizedHappiness);
    // Happiness becomes `happineess` clamped to [0, ceiling].
    void SetHappiness(int happineess, float& normalizedHappiness);
    float GetNormilizedHappineess() const;

  private:
    void TryMaintainPositiveHappiness(int amount);

    int _maxHappiness;
    int _currentHappiness;
};

}  // namespace Gameplay::UserInterface
