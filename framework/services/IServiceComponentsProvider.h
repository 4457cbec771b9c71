/*
 * Abstract getters through which service registration reaches the scene's provider components
 * without depending on the class that finds them. The types are only forward-declared, so code
 * that calls into a returned provider must include that provider's header itself.
 */
#pragma once

namespace Quillon::Services::Audio {
class IAudioSourceProvider;
}
namespace Quillon::Services::InputControl {
class IInputComponentProvider;
}
namespace Quillon::Services::Pools {
class IPoolProvider;
}
namespace Quillon::Services::Tickable {
class ITickProcessorService;
}
namespace Quillon::Services::Levels {
class ILevelProvider;
}
namespace Quillon::Services::UserInterface {
class UserInterfaceComponentProvider;
}
namespace Quillon::Services::Gameplay {
class GameplayObjectProvider;
}
namespace Quillon::Infrastructure::Cameras {
class CameraProvider;
}

namespace Quillon::Services {

// The scene's provider components that registration builds the services from, in slot order. A slot
// whose provider the scene lacks is null.
class IServiceComponentsProvider {
  public:
    virtual ~IServiceComponentsProvider() = default;
    virtual Audio::IAudioSourceProvider* AudioSourceProvider() const = 0;
    virtual InputControl::IInputComponentProvider* InputComponentProvider() const = 0;
    virtual Pools::IPoolProvider* PoolProvider() const = 0;
    // The type here is a service interface, not a provider: the scene component itself plays that
    // part.
    virtual Tickable::ITickProcessorService* TickProcessorService() const = 0;
    // The camera, UI and gameplay slots are typed as the component classes themselves, so changes
    // to those classes reach callers directly.
    virtual Infrastructure::Cameras::CameraProvider* CameraProvider() const = 0;
    virtual Levels::ILevelProvider* LevelProvider() const = 0;
    virtual UserInterface::UserInterfaceComponentProvider* UiComponentProvider() const = 0;
    virtual Gameplay::GameplayObjectProvider* GameplayObjectProvider() const = 0;
};

}  // namespace Quillon::Services
