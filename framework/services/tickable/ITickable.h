#pragma once

namespace Quillon::Services::Tickable {

// Marker of everything the tick processor accepts. The tick kinds derive it virtually, so one object
// can implement several of them.
class ITickable {
  public:
    virtual ~ITickable() = default;
};

}  // namespace Quillon::Services::Tickable
