#pragma once

#include <vector>

namespace Quillon::Services::Levels {

class LevelComponentBase;

// The scene's level components, in scene order.
class ILevelProvider {
  public:
    virtual ~ILevelProvider() = default;

    virtual int Amount() const = 0;
    virtual const std::vector<LevelComponentBase*>& Levels() const = 0;
};

}  // namespace Quillon::Services::Levels
