#pragma once

namespace Gameplay {

// Something drawn at random in proportion to its weight.
class IWeightedChanceProvider {
  public:
    virtual ~IWeightedChanceProvider() = default;

    virtual int ChanceWeight() const = 0;
};

}  // namespace Gameplay
