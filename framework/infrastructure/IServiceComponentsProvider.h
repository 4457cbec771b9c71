#pragma once

namespace Quillon::Services::Audio {
class IAudioSourceProvider;
}
namespace Quillon::Services::InputControl {
class IInputComponentProvider;
}
namespace Quillon::Services::Tickable {
class ITickProcessorService;
}
namespace Quillon::Infrastructure::Cameras {
class CameraProvider;
}

namespace Quillon::Infrastructure {

// The scene's provider components that registration builds the services from, in slot order. A slot
// whose provider the scene lacks is null.
class IServiceComponentsProvider {
  public:
    virtual ~IServiceComponentsProvider() = default;
    virtual Services::Audio::IAudioSourceProvider* AudioSourceProvider() const = 0;
    virtual Services::InputControl::IInputComponentProvider* InputComponentProvider() const = 0;
    virtual Services::Tickable::ITickProcessorService* TickProcessorService() const = 0;
    virtual Cameras::CameraProvider* CameraProvider() const = 0;
};

}  // namespace Quillon::Infrastructure
