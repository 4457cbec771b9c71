/*
 * Lets service registration reach the scene's components through seven read-only getters, without
 * depending on the class that finds them. An implementation answers each with a plain pointer, and
 * the caller has to allow for null.
 */
#pragma once

namespace Quillon::Services::Audio {
// Forward declarations are enough here because the getters only return pointers; code that calls
// into a provider must include its full header.
class IAudioSourceProvider;
}
namespace Quillon::Services::InputControl {
class IInputComponentProvider;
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

namespace Quillon::Infrastructure {

// The scene's provider components that registration builds the services from, in slot order. A slot
// whose provider the scene lacks is null.
class IServiceComponentsProvider {
  public:
    // Virtual so that deleting an implementation through this interface runs its own destructor.
    virtual ~IServiceComponentsProvider() = default;
    virtual Services::Audio::IAudioSourceProvider* AudioSourceProvider() const = 0;
    virtual Services::InputControl::IInputComponentProvider* InputComponentProvider() const = 0;
    virtual Services::Tickable::ITickProcessorService* TickProcessorService() const = 0;
    virtual Cameras::CameraProvider* CameraProvider() const = 0;
    virtual Services::Levels::ILevelProvider* LevelProvider() const = 0;
    virtual Services::UserInterface::UserInterfaceComponentProvider* UiComponentProvider() const = 0;
    virtual Services::Gameplay::GameplayObjectProvider* GameplayObjectProvider() const = 0;
};

}  // namespace Quillon::Infrastructure
