#pragma once

#include <vector>

namespace Quillon::Services {
class IServiceComponentsProvider;
class IServiceLocator;
class ServiceLocator;
}  // namespace Quillon::Services
namespace Quillon::Services::Levels {
class LevelSaver;
}
namespace Quillon::Services::Pools {
class PoolBase;
}
namespace Quillon::Services::Savings {
class SavingService;
}
namespace Quillon::Services::Resettables {
class ResettableService;
}

namespace Quillon::Infrastructure::States {
class IGameStateMachine;
}

namespace Quillon::Infrastructure {

class ServiceStore;

// Builds every service and registers it, in one fixed order: a service's constructor may fetch only the
// services registered before it. The services it makes belong to the store it is given.
class ServiceRegistrator {
  public:
    ServiceRegistrator(Services::IServiceComponentsProvider& componentsProvider, ServiceStore& store)
        : m_ComponentsProvider(componentsProvider), m_Store(store) {}

    // Registers everything and hands the resettable registry out. Answers false when start-up cannot go
    // on (the root configuration asset is missing, the scene has no levels, or the level table has a level
    // that can never start):
    // nothing after it is registered then.
    bool RegisterServices(Services::ServiceLocator& serviceLocator,
                          Services::Resettables::ResettableService*& resettableService);

    // Where debug key shortcuts over the state machine would be set up; this build has none.
    void TrySetupShortcutProcessor(States::IGameStateMachine&, Services::IServiceLocator&) {}

  private:
    // Hands every pool the locator, in the provider's order.
    static void InitPools(const std::vector<Services::Pools::PoolBase*>& pools,
                          Services::IServiceLocator& serviceLocator);
    // A level saver over the saving service's data saver; registration makes its own in place.
    Services::Levels::LevelSaver getLevelSaver(Services::Savings::SavingService& savingService);

    Services::IServiceComponentsProvider& m_ComponentsProvider;
    ServiceStore& m_Store;
};

}  // namespace Quillon::Infrastructure
