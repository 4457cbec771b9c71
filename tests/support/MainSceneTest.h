#pragma once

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
// frame loop's input phase. The preference store is memory only.
class MainSceneTest : public EngineTest {
  protected:
    MainSceneTest();
    ~MainSceneTest() override;

    Quillon::Infrastructure::EntryPoint* entry = nullptr;
    Quillon::Services::ServiceLocator& Locator() const;

    std::unique_ptr<Engine::EventSystem> events;
};

}  // namespace Testing
