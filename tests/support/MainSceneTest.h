#pragma once

#include <functional>
#include <memory>

#include "engine/ui/EventSystem.h"
#include "support/EngineTest.h"

namespace Quillon::Infrastructure {
class EntryPoint;
}
namespace Quillon::Services {
class ServiceLocator;
}

namespace Testing {

// The shipped content and its main scene, started as the executable starts it (the entry component
// has registered every service by the time the constructor returns), with the UI event system in the
// frame loop's input phase. The preference store is memory only; `beforeStart` may fill it (or set the
// screen) before the scene is built.
class MainSceneTest : public EngineTest {
  protected:
    explicit MainSceneTest(const std::function<void()>& beforeStart = {});
    ~MainSceneTest() override;

    Quillon::Infrastructure::EntryPoint* entry = nullptr;
    Quillon::Services::ServiceLocator& Locator() const;

    std::unique_ptr<Engine::EventSystem> events;
};

}  // namespace Testing
