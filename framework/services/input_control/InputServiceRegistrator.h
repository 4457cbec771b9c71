#pragma once

#include <memory>

namespace Engine {
class Camera;
}
namespace Quillon::Services {
class IServiceLocator;
}
namespace Quillon::Services::StaticData {
class InputDataConfig;
}

namespace Quillon::Services::InputControl {

class IInputComponentProvider;
class InputService;
class JoystickModule;
class ScreenData;

// Builds the input service from the input configuration: the screen measurement, the service over the
// scene's listener, and the optional modules the configuration asks for; then adds the service to the
// resettable registry and to the tick processor. It fetches the configuration, the registry and the
// tick processor from the locator, so those are registered before it runs.
class InputServiceRegistrator {
  public:
    explicit InputServiceRegistrator(IServiceLocator& serviceLocator) : m_ServiceLocator(serviceLocator) {}

    // The service, owned by the caller; null when the input configuration is missing (logged by the
    // lookups on the way).
    std::unique_ptr<InputService> RegisterService(IInputComponentProvider* inputComponentProvider,
                                                  Engine::Camera* camera);

  private:
    std::unique_ptr<ScreenData> createScreenData();
    void tryAddMultiTouch(InputService& inputService, float finalDPI);
    void tryAddJoystick(InputService& inputService, IInputComponentProvider* inputComponentProvider,
                        const ScreenData& screenData);
    void tryAddUiJoystic(JoystickModule& joystickModule, IInputComponentProvider* inputComponentProvider,
                         const ScreenData& screenData);
    void tryAddInteractionInput(InputService& inputService, Engine::Camera* camera);

    IServiceLocator& m_ServiceLocator;
    StaticData::InputDataConfig* m_InputData = nullptr;
};

}  // namespace Quillon::Services::InputControl
