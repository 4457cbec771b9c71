#pragma once

namespace Quillon::Services::Levels {

// Moves the saved level number one step up or down; each step is stored at once.
class ILevelControl {
  public:
    virtual ~ILevelControl() = default;

    virtual void Add() = 0;
    virtual void Remove() = 0;
};

}  // namespace Quillon::Services::Levels
