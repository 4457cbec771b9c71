/*
 * Start-up wiring: it creates the services one after another, hands them the scene components and
 * earlier services they need, and publishes them in the locator. Saving and the configuration
 * asset come first because later steps read both. Objects made here live in the store, while the
 * asset and the scene's tick processor are only pointed to. A missing UI or gameplay object
 * provider just skips its service; missing configuration, popup data or level provider, or a level
 * that cannot be shown, ends the run with false.
 */
#include "framework/infrastructure/ServiceRegistrator.h"

#include <filesystem>
#include <memory>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "framework/infrastructure/ServiceStore.h"
#include "framework/infrastructure/cameras/CameraProvider.h"
#include "framework/services/CameraService.h"
#include "framework/services/IServiceComponentsProvider.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/ads/AdsService.h"
#include "framework/services/audio/AudioService.h"
#include "framework/services/collectables/CollectableInitialDataProvider.h"
#include "framework/services/collectables/CollectableService.h"
#include "framework/services/collectables/CollectableWalletComponentProvider.h"
#include "framework/services/gameplay_objects/GameplayObjectProvider.h"
#include "framework/services/gameplay_objects/GameplayService.h"
#include "framework/services/haptic/HapticService.h"
#include "framework/services/input_control/InputService.h"
#include "framework/services/input_control/InputServiceRegistrator.h"
#include "framework/services/levels/LevelProvider.h"
#include "framework/services/levels/LevelSaver.h"
#include "framework/services/levels/LevelService.h"
#include "framework/services/pools/IPoolProvider.h"
#include "framework/services/pools/PoolBase.h"
#include "framework/services/pools/PoolService.h"
#include "framework/services/resettables/ResettableService.h"
#include "framework/services/saving/AudioOptionsKeeper.h"
#include "framework/services/saving/BaseDataSaver.h"
#include "framework/services/saving/SavingService.h"
#include "framework/services/session_data/SessionDataService.h"
#include "framework/services/static_data/GameStaticDataService.h"
#include "framework/services/static_data/PopupDataConfig.h"
#include "framework/services/tickable/ITickProcessorService.h"
#include "framework/services/user_interface/HudComponentProvider.h"
#include "framework/services/user_interface/UserInterfaceComponentProvider.h"
#include "framework/services/user_interface/UserInterfaceService.h"
#include "framework/tutorials/TutorialService.h"

namespace Quillon::Infrastructure {

using namespace Services;

// A false answer undoes nothing: services registered before the failing step stay in the locator
// and in the store. Since the store destroys in reverse order, the resettable registry made first
// here outlives every service made after it.
bool ServiceRegistrator::RegisterServices(ServiceLocator& serviceLocator,
                                          Resettables::ResettableService*& resettableService) {
    // The registry exists before anything can stop start-up, so the entry's shutdown always finds it.
    resettableService = &m_Store.Make<Resettables::ResettableService>();

    auto& savingService = m_Store.Make<Savings::SavingService>(std::make_unique<Savings::BaseDataSaver>());
    serviceLocator.RegisterSingle<Savings::ISavingService>(&savingService);

    auto* staticData = Engine::Resources::Assets().FindResource("GameStaticDataService");
    // The cast turns a missing asset and an asset of another class into the same null, so both end
    // in the error below. The asset is not put in the store.
    auto* gameStaticData = dynamic_cast<StaticData::GameStaticDataService*>(staticData);
    if (!gameStaticData) {
        Engine::Log::Error("Game Static data service wasn't found!");
        return false;
    }
    serviceLocator.RegisterSingle<StaticData::IGameStaticDataService>(gameStaticData);
    if (!gameStaticData->PopupData()) {
        // Every popup, the event's first, reads its fades and texts from here.
        Engine::Log::Error((std::filesystem::path(Engine::Resources::ContentRoot()) / "Resources" /
                            "GameStaticDataService.json")
                               .generic_string() +
                           ": PopupData: names no popup data: no popup can open");
        return false;
    }

    serviceLocator.RegisterSingle<ICameraService>(
        &m_Store.Make<CameraService>(m_ComponentsProvider.CameraProvider()));

    // Kept as a reference because the same object goes to two places: the locator, and the
    // resettable registry, which is not in the locator yet at this point.
    auto& audioService =
        m_Store.Make<Audio::AudioService>(m_ComponentsProvider.AudioSourceProvider(),
                                          savingService.AudioOptionsKeeper(), gameStaticData->AudioData());
    serviceLocator.RegisterSingle<Audio::IAudioService>(&audioService);
    resettableService->Add(&audioService);

    // Null when the scene has no UI provider. Start-up still goes on: the wallet list stays empty,
    // no happiness component is passed, no UI service is registered and the tutorial service gets
    // null.
    auto* ui = m_ComponentsProvider.UiComponentProvider();
    {
        std::vector<Collectables::ICollectableWalletComponentProvider*> wallets;
        if (ui)
            for (auto* wallet : ui->CollectableWalletComponentProviders()) wallets.push_back(wallet);
        // This local is gone at the end of the block, so the collectable service must take what it
        // needs from it inside its constructor.
        Collectables::CollectableInitialDataProvider initialData(std::move(wallets), savingService,
                                                                 gameStaticData->CollectableData(),
                                                                 ui ? ui->HappinessComponent() : nullptr);
        auto* popupData = gameStaticData->PopupData();
        serviceLocator.RegisterSingle<Collectables::ICollectableService>(
            &m_Store.Make<Collectables::CollectableService>(
                initialData, popupData ? popupData->HappinessRatioVisualConfig() : nullptr,
                *resettableService));
    }

    // A scene component, so the store does not own it. It has to be in the locator before the
    // input step, which adds its service to the tick processor.
    serviceLocator.RegisterSingle<Tickable::ITickProcessorService>(
        m_ComponentsProvider.TickProcessorService());

    serviceLocator.RegisterSingle<Haptic::IHapticService>(
        &m_Store.Make<Haptic::HapticService>(savingService.AudioOptionsKeeper().Vibration()));

    serviceLocator.RegisterSingle<Pools::IPoolService>(
        &m_Store.Make<Pools::PoolService>(m_ComponentsProvider.PoolProvider()));
    // The pools are initialised right here, so their Init can find the services registered so far,
    // such as audio, collectables and haptics, but not levels, the UI or input.
    if (auto* pools = m_ComponentsProvider.PoolProvider()) InitPools(pools->Pools(), serviceLocator);

    serviceLocator.RegisterSingle<Ads::IAdsService>(&m_Store.Make<Ads::AdsService>());

    // From here on later steps can fetch the registry through the locator, which is all the input
    // registration is given to find it.
    serviceLocator.RegisterSingle<Resettables::IResettableService>(resettableService);

    if (auto* gameplayObjects = m_ComponentsProvider.GameplayObjectProvider())
        serviceLocator.RegisterSingle<Services::Gameplay::GameplayService>(
            &m_Store.Make<Services::Gameplay::GameplayService>(*gameplayObjects, serviceLocator));

    serviceLocator.RegisterSingle<SessionData::ISessionDataService>(
        &m_Store.Make<SessionData::SessionDataService>(savingService.BaseDataSaver()));

    auto* levels = m_ComponentsProvider.LevelProvider();
    if (!levels) {
        Engine::Log::Error(
            "The scene has no LevelProvider under the ServiceComponentsProvider: no level can start");
        return false;
    }
    auto& levelService = m_Store.Make<Levels::LevelService>(Levels::LevelSaver(savingService.BaseDataSaver()),
                                                            *levels, serviceLocator);
    serviceLocator.RegisterSingle<Levels::ILevelService>(&levelService);
    if (!levelService.CanShowEveryLevel()) return false;  // a level the run would stop at for good

    if (ui)
        serviceLocator.RegisterSingle<UserInterface::IUserInterfaceService>(
            &m_Store.Make<UserInterface::UserInterfaceService>(serviceLocator, *ui));

    // The input registration adds the service to the resettable registry and the tick processor itself.
    auto* cameraProvider = m_ComponentsProvider.CameraProvider();
    // Keep moves the built service into the store and returns its plain pointer, so the locator
    // refers to an object the store owns; a null result would be passed on as null.
    serviceLocator.RegisterSingle<InputControl::IInputService>(
        m_Store.Keep(InputControl::InputServiceRegistrator(serviceLocator)
                         .RegisterService(m_ComponentsProvider.InputComponentProvider(),
                                          cameraProvider ? cameraProvider->MainCamera() : nullptr)));

    // Each link of the chain may be null: no UI gives no HUD, and no HUD gives a null tutorial
    // provider. Coming last, the tutorial constructor can find every service registered above.
    auto* hud = ui ? ui->HudComponentProvider() : nullptr;
    serviceLocator.RegisterSingle<Tutorials::ITutorialService>(&m_Store.Make<Tutorials::TutorialService>(
        hud ? hud->TutorialComponentProvider() : nullptr, serviceLocator));
    return true;
}

void ServiceRegistrator::InitPools(const std::vector<Pools::PoolBase*>& pools,
                                   IServiceLocator& serviceLocator) {
    // Entries are used unchecked, so the list must not hold a null pool.
    for (Pools::PoolBase* pool : pools) pool->Init(serviceLocator);
}

Levels::LevelSaver ServiceRegistrator::getLevelSaver(Savings::SavingService& savingService) {
    return Levels::LevelSaver(savingService.BaseDataSaver());
}

}  // namespace Quillon::Infrastructure
