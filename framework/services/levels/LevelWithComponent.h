#pragma once

#include <concepts>

#include "framework/services/levels/LevelBase.h"
#include "framework/services/levels/LevelComponentBase.h"

namespace Quillon::Services::Levels {

// A level played on one level component of the scene. Hiding the level is the one place where it
// resets: SetActive(false) runs OnReset first and only then switches the component's object off;
// SetActive(true) only switches it on.
template <class T>
class LevelWithComponent : public LevelBase {
  public:
    LevelWithComponent(T& levelComponent, const IServiceLocator& serviceLocator)
        : LevelBase(serviceLocator), _levelComponent(levelComponent) {
        static_assert(std::derived_from<T, LevelComponentBase>);
    }

    void SetActive(bool value) override {
        if (!value) OnReset();
        _levelComponent.SetActive(value);
    }

    virtual void OnReset() = 0;

  protected:
    T& _levelComponent;
};

}  // namespace Quillon::Services::Levels
