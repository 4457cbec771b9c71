#include "framework/infrastructure/ServiceRegistrator.h"

#include <memory>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "framework/infrastructure/IServiceComponentsProvider.h"
#include "framework/infrastructure/ServiceStore.h"
#include "framework/infrastructure/cameras/CameraProvider.h"
#include "framework/services/CameraService.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/ads/AdsService.h"
#include "framework/services/audio/AudioService.h"
#include "framework/services/haptic/HapticService.h"
#include "framework/services/input_control/InputService.h"
#include "framework/services/input_control/InputServiceRegistrator.h"
#include "framework/services/resettables/ResettableService.h"
#include "framework/services/saving/AudioOptionsKeeper.h"
#include "framework/services/saving/BaseDataSaver.h"
#include "framework/services/saving/SavingService.h"
#include "framework/services/session_data/SessionDataService.h"
#include "framework/services/static_data/GameStaticDataService.h"
#include "framework/services/tickable/ITickProcessorService.h"
#include "framework/tutorials/TutorialService.h"

namespace Quillon::Infrastructure {

using namespace Services;

bool ServiceRegistrator::RegisterServices(ServiceLocator& serviceLocator,
                                          Resettables::ResettableService*& resettableService) {
    // The registry exists before anything can stop start-up, so the entry's shutdown always finds it.
    resettableService = &m_Store.Make<Resettables::ResettableService>();

    auto& savingService = m_Store.Make<Savings::SavingService>(std::make_unique<Savings::BaseDataSaver>());
    serviceLocator.RegisterSingle<Savings::ISavingService>(&savingService);

    auto* staticData = Engine::Resources::Assets().FindResource("GameStaticDataService");
    auto* gameStaticData = dynamic_cast<StaticData::GameStaticDataService*>(staticData);
    if (!gameStaticData) {
        Engine::Log::Error("Game Static data service wasn't found!");
        return false;
    }
    serviceLocator.RegisterSingle<StaticData::IGameStaticDataService>(gameStaticData);

    serviceLocator.RegisterSingle<ICameraService>(
        &m_Store.Make<CameraService>(m_ComponentsProvider.CameraProvider()));

    auto& audioService =
        m_Store.Make<Audio::AudioService>(m_ComponentsProvider.AudioSourceProvider(),
                                          savingService.AudioOptionsKeeper(), gameStaticData->AudioData());
    serviceLocator.RegisterSingle<Audio::IAudioService>(&audioService);
    resettableService->Add(&audioService);

    serviceLocator.RegisterSingle<Tickable::ITickProcessorService>(
        m_ComponentsProvider.TickProcessorService());

    serviceLocator.RegisterSingle<Haptic::IHapticService>(
        &m_Store.Make<Haptic::HapticService>(savingService.AudioOptionsKeeper().Vibration()));

    serviceLocator.RegisterSingle<Ads::IAdsService>(&m_Store.Make<Ads::AdsService>());

    serviceLocator.RegisterSingle<Resettables::IResettableService>(resettableService);

    serviceLocator.RegisterSingle<SessionData::ISessionDataService>(
        &m_Store.Make<SessionData::SessionDataService>(savingService.BaseDataSaver()));

    // The input registration adds the service to the resettable registry and the tick processor itself.
    auto* cameraProvider = m_ComponentsProvider.CameraProvider();
    serviceLocator.RegisterSingle<InputControl::IInputService>(
        m_Store.Keep(InputControl::InputServiceRegistrator(serviceLocator)
                         .RegisterService(m_ComponentsProvider.InputComponentProvider(),
                                          cameraProvider ? cameraProvider->MainCamera() : nullptr)));

    // The HUD's tutorial objects are not in the scene yet; the tutorial service keeps nothing of them.
    serviceLocator.RegisterSingle<Tutorials::ITutorialService>(
        &m_Store.Make<Tutorials::TutorialService>(nullptr, serviceLocator));
    return true;
}

}  // namespace Quillon::Infrastructure
