#pragma once

namespace Gameplay {

// A row of a threshold table: it applies from its minimum up.
class IThreshold {
  public:
    virtual ~IThreshold() = default;

    virtual float MinimumThreshold() const = 0;
};

}  // namespace Gameplay
