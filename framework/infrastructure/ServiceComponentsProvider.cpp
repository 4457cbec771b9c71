/*
 * Finds the framework's scene components at or below this object during validation and hands them
 * out as plain pointers. OnValidate fills the slots through setRefs, and the getters return what
 * is stored without searching again. A slot whose component was not found is null, so callers must
 * check what they get.
 */
#include "framework/infrastructure/ServiceComponentsProvider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/infrastructure/cameras/CameraProvider.h"
#include "framework/services/audio/AudioSourceProvider.h"
#include "framework/services/gameplay_objects/GameplayObjectProvider.h"
#include "framework/services/input_control/InputComponentProvider.h"
#include "framework/services/levels/LevelProvider.h"
#include "framework/services/tickable/TickProcessorService.h"
#include "framework/services/user_interface/UserInterfaceComponentProvider.h"

namespace Quillon::Infrastructure {

ENGINE_REGISTER_TYPE(Engine::Component, ServiceComponentsProvider);

// The getters defined in this file convert a concrete class pointer to its interface, which needs
// the full class definition. The header only declares those classes, so these bodies have to stay
// here.
Services::Audio::IAudioSourceProvider* ServiceComponentsProvider::AudioSourceProvider() const {
    return m_AudioSourceProvider;
}

Services::InputControl::IInputComponentProvider* ServiceComponentsProvider::InputComponentProvider() const {
    return m_InputComponentProvider;
}

Services::Tickable::ITickProcessorService* ServiceComponentsProvider::TickProcessorService() const {
    return m_TickProcessorService;
}

Services::Levels::ILevelProvider* ServiceComponentsProvider::LevelProvider() const {
    return m_LevelProvider;
}

void ServiceComponentsProvider::OnValidate() {
    setRefs();
}

// Every slot is assigned on each run, so a component removed from the scene does not linger in its
// slot after the next validation.
void ServiceComponentsProvider::setRefs() {
    m_TickProcessorService = gameObject().GetComponentInChildren<Services::Tickable::TickProcessorService>();
    m_AudioSourceProvider = gameObject().GetComponentInChildren<Services::Audio::AudioSourceProvider>();
    m_InputComponentProvider =
        gameObject().GetComponentInChildren<Services::InputControl::InputComponentProvider>();
    m_UiComponentProvider =
        gameObject().GetComponentInChildren<Services::UserInterface::UserInterfaceComponentProvider>();
    m_CameraProvider = gameObject().GetComponentInChildren<Cameras::CameraProvider>();
    m_LevelProvider = gameObject().GetComponentInChildren<Services::Levels::LevelProvider>();
    m_GameplayObjectProvider =
        gameObject().GetComponentInChildren<Services::Gameplay::GameplayObjectProvider>();
}

}  // namespace Quillon::Infrastructure
