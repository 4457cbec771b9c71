#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Quillon::Services {
class ServiceLocator;
class ServiceComponentsProvider;
}  // namespace Quillon::Services
namespace Quillon::Services::Resettables {
class ResettableService;
}
namespace Quillon::Services::UserInterface {
class TransitionCurtain;
}

namespace Quillon::Infrastructure {

class Game;
class ServiceRegistrator;
class ServiceStore;

// Starts the application when it wakes: blacks out the screen, builds the locator and every service in
// their fixed order and the state machine, then asks the publisher SDK to initialise. Play begins only
// once the SDK reports ready: the machine enters LoadState and the curtain fades out (a second ready
// report is ignored: it would reload the level mid-play). Disabling it resets the resettable registry. When
// the root configuration asset is missing or the level table has a level that can never start, start-up
// stops after its one log line and StartupFailed() tells the executable so.
class EntryPoint final : public Engine::Component {
  public:
    EntryPoint();
    ~EntryPoint() override;

    bool StartupFailed() const { return m_StartupFailed; }
    bool IsReady() const { return m_IsReady; }
    Services::ServiceLocator* Locator() const { return m_Locator.get(); }
    Game* GetGame() const { return _game.get(); }

    void Awake() override;
    void OnDisable() override;
    void OnValidate() override;

    void OnPallisterReady();

  private:
    void setRefs();
    void InitCurtain();
    std::unique_ptr<Services::ServiceLocator> RegisterServices(
        std::unique_ptr<ServiceRegistrator>& registrator);

    Services::ServiceComponentsProvider* _serviceComponentsProvider = nullptr;
    std::unique_ptr<Game> _game;
    Services::UserInterface::TransitionCurtain* _transitionCurtain = nullptr;
    Services::Resettables::ResettableService* _resettableService = nullptr;
    std::unique_ptr<ServiceStore> m_Services;
    std::unique_ptr<Services::ServiceLocator> m_Locator;
    bool m_StartupFailed = false;
    bool m_IsReady = false;
};

}  // namespace Quillon::Infrastructure
