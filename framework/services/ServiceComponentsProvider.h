#pragma once

#include "engine/scene/Component.h"
#include "framework/services/IServiceComponentsProvider.h"

namespace Quillon::Services::Audio {
class AudioSourceProvider;
}
namespace Quillon::Services::InputControl {
class InputComponentProvider;
}
namespace Quillon::Services::Pools {
class PoolProvider;
}
namespace Quillon::Services::Tickable {
class TickProcessorService;
}
namespace Quillon::Services::Levels {
class LevelProvider;
}

namespace Quillon::Services {

// The root of the scene's provider components. When the scene is validated each slot receives the first
// component of its class on this object or below it, active objects only; at run time the slots only
// hold what validation stored.
class ServiceComponentsProvider final : public Engine::Component, public IServiceComponentsProvider {
  public:
    Audio::IAudioSourceProvider* AudioSourceProvider() const override;
    InputControl::IInputComponentProvider* InputComponentProvider() const override;
    Pools::IPoolProvider* PoolProvider() const override;
    Tickable::ITickProcessorService* TickProcessorService() const override;
    Infrastructure::Cameras::CameraProvider* CameraProvider() const override { return m_CameraProvider; }
    Levels::ILevelProvider* LevelProvider() const override;
    UserInterface::UserInterfaceComponentProvider* UiComponentProvider() const override {
        return m_UiComponentProvider;
    }
    Gameplay::GameplayObjectProvider* GameplayObjectProvider() const override {
        return m_GameplayObjectProvider;
    }

    void OnValidate() override;

  private:
    void setRefs();

    Tickable::TickProcessorService* m_TickProcessorService = nullptr;
    Audio::AudioSourceProvider* m_AudioSourceProvider = nullptr;
    InputControl::InputComponentProvider* m_InputComponentProvider = nullptr;
    Pools::PoolProvider* m_PoolProvider = nullptr;
    Infrastructure::Cameras::CameraProvider* m_CameraProvider = nullptr;
    Levels::LevelProvider* m_LevelProvider = nullptr;
    UserInterface::UserInterfaceComponentProvider* m_UiComponentProvider = nullptr;
    Gameplay::GameplayObjectProvider* m_GameplayObjectProvider = nullptr;
};

}  // namespace Quillon::Services
