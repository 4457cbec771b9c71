#pragma once

#include <string>

namespace Engine {
class Sprite;
}

namespace Gameplay::Levels {

// The end-of-level readout that the completion and fail popups show: the happiness with its meter icon,
// the remaining budget with its rating text, and the two bonuses.
class ILevelCompletionData {
  public:
    virtual ~ILevelCompletionData() = default;

    virtual int GetHappinessBonus() const = 0;
    virtual int GetBudgetBonus() const = 0;
    virtual int GetHapinessData(Engine::Sprite*& icon) const = 0;
    virtual int GetSavedBudged(std::string& evaluation) const = 0;
};

}  // namespace Gameplay::Levels
