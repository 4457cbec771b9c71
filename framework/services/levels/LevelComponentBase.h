#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "framework/services/levels/LevelBase.h"

namespace Quillon::Services::Levels {

// The scene component of one level layout. At start-up the level service asks each one to create its
// level object once; showing and hiding the level switches this component's scene object.
class LevelComponentBase : public Engine::Component {
  public:
    void SetActive(bool value);

    virtual std::unique_ptr<LevelBase> CreateLevel(const IServiceLocator& serviceLocator) = 0;
};

}  // namespace Quillon::Services::Levels
