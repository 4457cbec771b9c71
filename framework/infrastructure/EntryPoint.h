#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Quillon::Services {
class ServiceLocator;
}
namespace Quillon::Services::Resettables {
class ResettableService;
}

namespace Quillon::Infrastructure {

class ServiceComponentsProvider;
class ServiceRegistrator;
class ServiceStore;

// Starts the application when it wakes: builds the locator and every service in their fixed order, then
// asks the publisher SDK to initialise; play begins only once the SDK reports ready (a second ready
// report is ignored). Disabling it resets the resettable registry. When the root configuration asset is
// missing, start-up stops after its one log line and StartupFailed() tells the executable so.
class EntryPoint final : public Engine::Component {
  public:
    EntryPoint();
    ~EntryPoint() override;

    bool StartupFailed() const { return m_StartupFailed; }
    bool IsReady() const { return m_IsReady; }
    Services::ServiceLocator* Locator() const { return m_Locator.get(); }

    void Awake() override;
    void OnDisable() override;
    void OnValidate() override;

    void OnPallisterReady();

  private:
    void setRefs();
    std::unique_ptr<Services::ServiceLocator> RegisterServices(
        std::unique_ptr<ServiceRegistrator>& registrator);

    ServiceComponentsProvider* _serviceComponentsProvider = nullptr;
    Services::Resettables::ResettableService* _resettableService = nullptr;
    std::unique_ptr<ServiceStore> m_Services;
    std::unique_ptr<Services::ServiceLocator> m_Locator;
    bool m_StartupFailed = false;
    bool m_IsReady = false;
};

}  // namespace Quillon::Infrastructure
