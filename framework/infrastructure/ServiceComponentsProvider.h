#pragma once

#include "engine/scene/Component.h"
#include "framework/infrastructure/IServiceComponentsProvider.h"

namespace Quillon::Services::Audio {
class AudioSourceProvider;
}
namespace Quillon::Services::InputControl {
class InputComponentProvider;
}
namespace Quillon::Services::Tickable {
class TickProcessorService;
}
namespace Quillon::Services::Levels {
class LevelProvider;
}

namespace Quillon::Infrastructure {

// The root of the scene's provider components. When the scene is validated each slot receives the first
// component of its class on this object or below it, active objects only; at run time the slots only
// hold what validation stored.
class ServiceComponentsProvider final : public Engine::Component, public IServiceComponentsProvider {
  public:
    Services::Audio::IAudioSourceProvider* AudioSourceProvider() const override;
    Services::InputControl::IInputComponentProvider* InputComponentProvider() const override;
    Services::Tickable::ITickProcessorService* TickProcessorService() const override;
    Cameras::CameraProvider* CameraProvider() const override { return m_CameraProvider; }
    Services::Levels::ILevelProvider* LevelProvider() const override;
    Services::UserInterface::UserInterfaceComponentProvider* UiComponentProvider() const override {
        return m_UiComponentProvider;
    }
    Services::Gameplay::GameplayObjectProvider* GameplayObjectProvider() const override {
        return m_GameplayObjectProvider;
    }

    void OnValidate() override;

  private:
    void setRefs();

    Services::Tickable::TickProcessorService* m_TickProcessorService = nullptr;
    Services::Audio::AudioSourceProvider* m_AudioSourceProvider = nullptr;
    Services::InputControl::InputComponentProvider* m_InputComponentProvider = nullptr;
    Cameras::CameraProvider* m_CameraProvider = nullptr;
    Services::Levels::LevelProvider* m_LevelProvider = nullptr;
    Services::UserInterface::UserInterfaceComponentProvider* m_UiComponentProvider = nullptr;
    Services::Gameplay::GameplayObjectProvider* m_GameplayObjectProvider = nullptr;
};

}  // namespace Quillon::Infrastructure
