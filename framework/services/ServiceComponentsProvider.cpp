/*
 * Collects the scene's provider components into one object that service registration can read.
 * Validation runs setRefs, which searches this object's hierarchy once per slot and stores the
 * results; the getters then return the stored pointers without searching again. The slots are
 * plain pointers to scene components, which this class neither creates nor destroys.
 */
#include "framework/services/ServiceComponentsProvider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/infrastructure/cameras/CameraProvider.h"
#include "framework/services/audio/AudioSourceProvider.h"
#include "framework/services/gameplay_objects/GameplayObjectProvider.h"
#include "framework/services/input_control/InputComponentProvider.h"
#include "framework/services/levels/LevelProvider.h"
#include "framework/services/pools/PoolProvider.h"
#include "framework/services/tickable/TickProcessorService.h"
#include "framework/services/user_interface/UserInterfaceComponentProvider.h"

namespace Quillon::Services {

ENGINE_REGISTER_TYPE(Engine::Component, ServiceComponentsProvider);

// Defined here rather than in the header because turning the stored class pointer into its
// interface needs the full class definition, which the header only forward-declares. The same
// holds for the other getters in this file.
Audio::IAudioSourceProvider* ServiceComponentsProvider::AudioSourceProvider() const {
    return m_AudioSourceProvider;
}

InputControl::IInputComponentProvider* ServiceComponentsProvider::InputComponentProvider() const {
    return m_InputComponentProvider;
}

Pools::IPoolProvider* ServiceComponentsProvider::PoolProvider() const {
    return m_PoolProvider;
}

Tickable::ITickProcessorService* ServiceComponentsProvider::TickProcessorService() const {
    return m_TickProcessorService;
}

Levels::ILevelProvider* ServiceComponentsProvider::LevelProvider() const {
    return m_LevelProvider;
}

// A provider added to the scene or moved within it is picked up only when this runs again.
void ServiceComponentsProvider::OnValidate() {
    setRefs();
}

// The lookups don't depend on each other, so their order is free and a missing provider leaves
// just its own slot null. A repeated run overwrites every slot.
void ServiceComponentsProvider::setRefs() {
    m_TickProcessorService = gameObject().GetComponentInChildren<Tickable::TickProcessorService>();
    m_AudioSourceProvider = gameObject().GetComponentInChildren<Audio::AudioSourceProvider>();
    m_InputComponentProvider = gameObject().GetComponentInChildren<InputControl::InputComponentProvider>();
    m_PoolProvider = gameObject().GetComponentInChildren<Pools::PoolProvider>();
    m_UiComponentProvider =
        gameObject().GetComponentInChildren<UserInterface::UserInterfaceComponentProvider>();
    m_CameraProvider = gameObject().GetComponentInChildren<Infrastructure::Cameras::CameraProvider>();
    m_LevelProvider = gameObject().GetComponentInChildren<Levels::LevelProvider>();
    m_GameplayObjectProvider = gameObject().GetComponentInChildren<Gameplay::GameplayObjectProvider>();
}

}  // namespace Quillon::Services
