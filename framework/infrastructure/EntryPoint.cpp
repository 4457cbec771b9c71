/*
 * Runs start-up in two stages. Awake blackens the curtain, has a short-lived registrator build the
 * services and fill the locator, creates the game over that locator and initialises the SDK; the
 * ready callback then starts the game and fades the curtain. Awake relies on the provider pointer
 * that OnValidate looks up, and a null one counts as a failed start-up.
 */
#include "framework/infrastructure/EntryPoint.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/PublisherSdk.h"
#include "framework/infrastructure/Game.h"
#include "framework/infrastructure/ServiceRegistrator.h"
#include "framework/infrastructure/ServiceStore.h"
#include "framework/services/ServiceComponentsProvider.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/resettables/ResettableService.h"
#include "framework/services/user_interface/TransitionCurtain.h"
#include "framework/services/user_interface/UserInterfaceComponentProvider.h"

namespace Quillon::Infrastructure {

ENGINE_REGISTER_TYPE(Engine::Component, EntryPoint);

EntryPoint::EntryPoint() : m_Services(std::make_unique<ServiceStore>()) {}

// The state machine goes first, then the services, then the locator that refers to them.
EntryPoint::~EntryPoint() {
    _game.reset();
    m_Services.reset();
    m_Locator.reset();
}

void EntryPoint::OnValidate() {
    setRefs();
}

void EntryPoint::setRefs() {
    _serviceComponentsProvider = gameObject().GetComponentInChildren<Services::ServiceComponentsProvider>();
}

void EntryPoint::InitCurtain() {
    auto* ui = _serviceComponentsProvider ? _serviceComponentsProvider->UiComponentProvider() : nullptr;
    _transitionCurtain = ui ? ui->TransitionCurtain() : nullptr;
    if (_transitionCurtain) _transitionCurtain->MakeBlack();
}

void EntryPoint::Awake() {
    InitCurtain();
    std::unique_ptr<ServiceRegistrator> registrator;
    m_Locator = RegisterServices(registrator);
    registrator.reset();
    // On failure no game is created and no ready listener is added, so the SDK cannot reach
    // OnPallisterReady, which uses _game without a check.
    if (m_StartupFailed) return;

    _game = std::make_unique<Game>(*m_Locator);
    // Added before Initialize so that a ready report made during that call is not missed, and
    // after _game exists because the callback uses it.
    Engine::PublisherSdk::AddReadyListener([this] { OnPallisterReady(); });
    Engine::PublisherSdk::Initialize();
}

std::unique_ptr<Services::ServiceLocator> EntryPoint::RegisterServices(
    std::unique_ptr<ServiceRegistrator>& registrator) {
    auto locator = std::make_unique<Services::ServiceLocator>();
    if (!_serviceComponentsProvider) {
        Engine::Log::Error("EntryPoint: the scene has no ServiceComponentsProvider under the entry object");
        m_StartupFailed = true;
        return locator;
    }
    registrator = std::make_unique<ServiceRegistrator>(*_serviceComponentsProvider, *m_Services);
    // This call is the one place where _resettableService can be filled in; it stays null when
    // registration is not reached, hence the check in OnDisable.
    m_StartupFailed = !registrator->RegisterServices(*locator, _resettableService);
    return locator;
}

void EntryPoint::OnPallisterReady() {
    if (m_IsReady) return;  // a second report would restart the loop mid-play
    // Set before Start, so a report that arrives while Start is running is ignored too.
    m_IsReady = true;
    _game->Start();
    if (_transitionCurtain) _transitionCurtain->FadeOut();
}

void EntryPoint::OnDisable() {
    if (_resettableService) _resettableService->Reset();
}

}  // namespace Quillon::Infrastructure
