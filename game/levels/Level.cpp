/*
 * Runs a play of one occasion as a chain of delayed calls and popup callbacks, one step leading to
 * the next, from the welcome text through the events to success or failure. The constructor builds
 * the parts that last for the level's lifetime; OnLoad, OnStart and OnReset then frame each play,
 * in that order. Outcome completions and negative payments arrive through class-wide events,
 * subscribed from OnLoad until OnReset or destruction. The steps share the occasion, the current
 * event and the popup service, and test these pointers because a service or the occasion may be
 * absent.
 */
#include "game/levels/Level.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/DelayedCall.h"
#include "engine/tween/Tweens.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/collectables/CollectableSender.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "framework/services/gameplay_objects/GameplayService.h"
#include "framework/services/static_data/GameplayDataConfig.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "framework/services/static_data/PopupDataConfig.h"
#include "framework/services/user_interface/IPopupService.h"
#include "game/actors/Actor.h"
#include "game/characters/NameProvider.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/control/CharacterControl.h"
#include "game/characters/control/CharacterHolder.h"
#include "game/characters/control/TargetPoint.h"
#include "game/events/Event.h"
#include "game/events/EventPool.h"
#include "game/levels/IPointProvider.h"
#include "game/levels/InitialCharacterSpawner.h"
#include "game/levels/LevelCompletionData.h"
#include "game/levels/OccasionFailureNotifier.h"
#include "game/occasions/CommonOccasionData.h"
#include "game/occasions/CommonOccasionDataConfig.h"
#include "game/occasions/Occasion.h"
#include "game/outcomes/Outcome.h"
#include "game/outcomes/OutcomeSummaryPopupOpener.h"
#include "game/user_interface/caution/CautionPopup.h"
#include "game/user_interface/caution/ICautionPopupPresenter.h"
#include "game/user_interface/event_popup/EventPopup.h"
#include "game/user_interface/event_popup/IEventPopupPresenter.h"
#include "game/user_interface/event_popup/OutcomeDisplay.h"
#include "game/user_interface/info_popups/IWelcomePopupPresenter.h"
#include "game/user_interface/info_popups/WelcomePopup.h"

namespace Gameplay::Levels {

using Characters::Control::TargetPointType;
using Quillon::Services::Collectables::eResource;

namespace {
constexpr float kWelcomeDelay = 0.5f;
constexpr float kFirstEventDelay = 0.5f;
constexpr float kNextEventDelay = 1.75f;
constexpr float kCompletionDelay = 3.0f;
}  // namespace

Level::Level(Levels::LevelComponent& levelComponent, const Quillon::Services::IServiceLocator& serviceLocator)
    : Level(levelComponent, serviceLocator,
            [](Events::EventPool& pool, UserInterface::HappinessWallet& happiness) {
                return std::make_unique<Occasions::Occasion>(pool, happiness);
            }) {}

Level::Level(Levels::LevelComponent& levelComponent, const Quillon::Services::IServiceLocator& serviceLocator,
             const OccasionFactory& createOccasion)
    : LevelWithComponent(levelComponent, serviceLocator) {
    auto* staticData = serviceLocator.GetSingle<Quillon::Services::StaticData::IGameStaticDataService>();
    auto* gameplayService = serviceLocator.GetSingle<Quillon::Services::Gameplay::GameplayService>();
    auto* collectables = serviceLocator.GetSingle<Quillon::Services::Collectables::ICollectableService>();
    Quillon::Services::StaticData::GameplayDataConfig* gameplay =
        staticData ? staticData->GamePlay() : nullptr;
    if (gameplay) _nameProvider = gameplay->NameProvider();

    _occasion = CreateOccasion(gameplay, collectables, createOccasion);

    // The allocator has to exist before the control, which is built on a reference to it. The
    // members are declared in the same order, so the control is also destroyed first.
    _characterAllocator = std::make_unique<Characters::Control::CharacterAllocator>(
        gameplayService ? gameplayService->CharacterHolder() : nullptr);
    Engine::Transform* spawnPoint = nullptr;
    if (IPointProvider* points = _levelComponent.PointProvider())
        if (auto* point = points->GetPoint(TargetPointType::CharacterSpawningPoint))
            spawnPoint = &point->gameObject().transform();
    _characterControl =
        std::make_unique<Characters::Control::CharacterControl>(*_characterAllocator, spawnPoint);

    if (gameplay) _commonOccasionDataConfig = gameplay->CommonOccasionConfig();
    for (Actors::Actor* actor : _levelComponent.Actors())
        if (actor) actor->Init(serviceLocator);
    if (collectables) _budgetWallet = collectables->GetWallet(eResource::EventBudget);
    // The wallet is fetched just above because the completion data takes the pointer as it stands
    // here. Without an occasion there is no readout, and LevelCompletionData() answers null.
    if (_occasion) {
        auto* popupData = staticData ? staticData->PopupData() : nullptr;
        _levelCompletionData = std::make_unique<Levels::LevelCompletionData>(
            *_occasion, _budgetWallet, gameplay ? gameplay->SavedBudgetEvaluationConfig() : nullptr,
            popupData ? popupData->HappinessRatioVisualConfig() : nullptr);
    }
    if (gameplayService) _characterMovementPointProvider = &gameplayService->CharacterMovementPointProvider();
    _occasionFailureNotifier = std::make_unique<OccasionFailureNotifier>(collectables);
}

// The class-wide subscriptions must not outlive the level.
Level::~Level() {
    // Members are still alive in the destructor's body, so unsubscribe can reach the character
    // control. After OnReset the flag is false and nothing is removed twice.
    if (_isLoaded) unsubscribe();
}

std::unique_ptr<Occasions::Occasion> Level::CreateOccasion(
    Quillon::Services::StaticData::GameplayDataConfig* gameplayData,
    Quillon::Services::Collectables::ICollectableService* collectableService,
    const OccasionFactory& createOccasion) {
    Events::EventPool* pool = gameplayData ? gameplayData->EventPool() : nullptr;
    UserInterface::HappinessWallet* happiness =
        collectableService ? collectableService->HappinessWallet() : nullptr;
    // A null occasion does not stop the level from being built: the first TryToStartEvent falls
    // through to StartEvent and then FinishOccasion, which fails the level.
    if (!pool || !happiness) {
        Engine::Log::Error("Level " + _levelComponent.gameObject().Path() +
                           " has no event pool or no happiness meter: it cannot run its events");
        return nullptr;
    }
    return createOccasion(*pool, *happiness);
}

std::string Level::OccasionName() const {
    return _commonOccasionData ? _commonOccasionData->Name().Get() : std::string();
}

// Null until OnLoad has looked up the data for this occasion type, and still null afterwards when
// there is no config.
const Occasions::ICompletionPreviewData* Level::CompletionPreviewData() const {
    return _commonOccasionData;
}

Characters::Control::ICharacterControl* Level::CharacterControl() const {
    return _characterControl.get();
}

ILevelCompletionData* Level::LevelCompletionData() const {
    return _levelCompletionData.get();
}

void Level::OnLoad(UserInterface::EventCounterDisplay* eventCounterDisplay,
                   const Occasions::OccasionData& occasionData) {
    if (_nameProvider) _nameProvider->Generate();
    if (IPointProvider* points = _levelComponent.PointProvider())
        Characters::CharacterMovementPointProvider::SetupPoints(points->CharacterMovementPoints());
    _commonOccasionData = _commonOccasionDataConfig
                              ? _commonOccasionDataConfig->GetData(_levelComponent.OccasionType())
                              : nullptr;
    if (_occasion) _occasion->Setup(occasionData, _commonOccasionData, eventCounterDisplay);
    // The flag keeps one subscription per play: a second OnLoad without an OnReset in between sets
    // the occasion up again but adds no second handler.
    if (!_isLoaded) {
        subscribe();
        _isLoaded = true;
    }
}

void Level::OnStart(Quillon::Services::UserInterface::IPopupService* popupService) {
    if (InitialCharacterSpawner* spawner = _levelComponent.InitialCharacterSpawner()) {
        IPointProvider* points = _levelComponent.PointProvider();
        if (auto* center = points ? points->GetPoint(TargetPointType::Center) : nullptr)
            spawner->Spawn(*_characterAllocator, center->Positon());
    }
    // OnLoad must have run first, since the starting budget comes from the occasion set up there.
    if (_budgetWallet && _occasion) _budgetWallet->Set(_occasion->OccasionData().InitialBudget());
    _popupService = popupService;
    // Made on the first start that has a popup service and kept across resets, so later plays use
    // the same opener.
    if (_popupService && !_outcomeSummaryPopupOpener)
        _outcomeSummaryPopupOpener = std::make_unique<Outcomes::OutcomeSummaryPopupOpener>(*_popupService);

    Engine::Tweens::DelayedCall(kWelcomeDelay, [this] {
        // With no popup service there is no welcome popup to close, so the play moves on by
        // itself.
        if (!_popupService) return OnWelcomeClosed();
        const std::string welcomeText =
            _commonOccasionData ? _commonOccasionData->WelcomeText().Get() : std::string();
        // The text is captured by value because the local is gone if the popup is set up after
        // this call returns.
        _popupService->OpenWithAction<UserInterface::InfoPopups::WelcomePopup>(
            [this, welcomeText](UserInterface::InfoPopups::WelcomePopup& popup) {
                if (auto* presenter = popup.Presenter())
                    presenter->Setup(OccasionName(), welcomeText, [this] { OnWelcomeClosed(); });
            });
    });
}

void Level::OnWelcomeClosed() {
    if (_budgetWallet) _budgetWallet->SetActive(true);
    if (_occasion) _occasion->OnStart(_outcomeSummaryPopupOpener.get());
    Engine::Tweens::DelayedCall(kFirstEventDelay, [this] { TryToStartEvent(); });
}

// Chooses between failing, warning and going on. Once all events are processed the wallets are not
// checked here, and the decision is left to StartEvent.
void Level::TryToStartEvent() {
    if (_occasion && !_occasion->AreAllEventsProcessed()) {
        bool droppedFurther = false;
        const bool needAlert = _occasionFailureNotifier->NeedAlert(droppedFurther);
        // A further drop wins over a caution: if both answers are true, the level fails and no
        // popup opens.
        if (droppedFurther) return InvokeFailEvent();
        if (needAlert && _popupService) {
            _popupService->OpenWithAction<UserInterface::Caution::CautionPopup>(
                [this](UserInterface::Caution::CautionPopup& popup) {
                    // Goes on to StartEvent and not back to TryToStartEvent, so leaving the
                    // caution does not check the wallets again.
                    if (auto* presenter = popup.Presenter()) presenter->Init([this] { StartEvent(); });
                });
            return;
        }
    }
    StartEvent();
}

void Level::StartEvent() {
    // An occasion that answers yes without an event is treated as having nothing left.
    if (!_occasion || !_occasion->TryGetNextEvent(_currentEvent) || !_currentEvent) return FinishOccasion();
    // Reached only when an event was taken, so timed events are updated once per event served and
    // not on the way to the finish.
    _occasion->UpdateTimedEvents();
    _currentEvent->TryShowPreEvent(*_occasion, [this] { OpenEventPopup(); });
}

void Level::OpenEventPopup() {
    // A callback that comes after OnReset finds _currentEvent null and opens nothing.
    if (!_popupService || !_currentEvent) return;
    _popupService->OpenWithAction<UserInterface::EventPopup>([this](UserInterface::EventPopup& popup) {
        // Kept so that OnWentNegative can interrupt the outcome in this popup; OnReset clears it.
        _eventPopupPresenter = popup.Presenter();
        if (_eventPopupPresenter) _eventPopupPresenter->Setup(*_currentEvent, *_occasion);
    });
}

void Level::OnOutcomeCompleted() {
    Engine::Tweens::DelayedCall(kNextEventDelay, [this] { TryToStartEvent(); });
}

void Level::FinishOccasion() {
    // Happiness of 0 fails and 1 completes. With no occasion the level fails too, and the trace
    // records an amount of 0.
    if (!_occasion || _occasion->CurrentHappiness() <= 0) {
        Engine::Trace::Record(
            "dropped", {{"resource", std::string("Happiness")},
                        {"amount", static_cast<long long>(_occasion ? _occasion->CurrentHappiness() : 0)},
                        {"atEnd", true}});
        return InvokeFailEvent();
    }
    if (Engine::GameObject* effect = _levelComponent.CompletionVFX()) effect->SetActive(true);
    Engine::Tweens::DelayedCall(kCompletionDelay, [this] { InvokeCompleteEvent(); });
}

Level::DeveloperSteps Level::developerSteps() {
    DeveloperSteps steps = LevelWithComponent::developerSteps();
    steps.emplace("FinishOccasion", [this] { FinishOccasion(); });
    return steps;
}

void Level::OnWentNegative() {
    bool droppedFurther = false;
    // Only the further drop counts here; the returned alert is ignored, as the caution popup opens
    // solely from TryToStartEvent. The outcome is interrupted before the failure is announced.
    _occasionFailureNotifier->NeedAlert(droppedFurther);
    if (!droppedFurther) return;
    if (_eventPopupPresenter) _eventPopupPresenter->InterruptOutcome();
    InvokeFailEvent();
}

void Level::OnReset() {
    // Comes first: pending delayed calls hold `this` and would otherwise start an event or
    // complete the level after its state has been cleared.
    Engine::Tweens::KillAll();
    // The killed flights would otherwise settle, and pay what they owed, at the next level's first flight.
    if (Engine::Scene* scene = _levelComponent.gameObject().GetScene())
        for (auto* sender :
             scene->FindObjectsOfType<Quillon::Services::Collectables::CollectableSender>(true))
            sender->ForgetFlight();
    if (_occasion) _occasion->Reset();
    // Guarded by the flag, so a reset before any load, or a second reset in a row, removes
    // nothing. The next OnLoad subscribes again.
    if (_isLoaded) unsubscribe();
    _isLoaded = false;
    for (Actors::Actor* actor : _levelComponent.Actors())
        if (actor) actor->OnReset();
    _characterAllocator->Reset();
    _occasionFailureNotifier->Reset();
    if (Engine::GameObject* effect = _levelComponent.CompletionVFX()) effect->SetActive(false);
    // Cleared so that a late OpenEventPopup or OnWentNegative does not act on the event or popup
    // of the ended play.
    _currentEvent = nullptr;
    _eventPopupPresenter = nullptr;
}

void Level::subscribe() {
    // The pointer is to a virtual member, so a derived level's override is what runs even though
    // the base class is named.
    Outcomes::Outcome::OnCompleted.Add(*this, &Level::OnOutcomeCompleted);
    UserInterface::OutcomeDisplay::OnWentNegative.Add(*this, &Level::OnWentNegative);
    _characterControl->Subscribe();
}

// Must mirror subscribe entry for entry: both events belong to their classes and not to an object,
// so a handler left behind could still be called during another level's play.
void Level::unsubscribe() {
    Outcomes::Outcome::OnCompleted.Remove(*this, &Level::OnOutcomeCompleted);
    UserInterface::OutcomeDisplay::OnWentNegative.Remove(*this, &Level::OnWentNegative);
    _characterControl->Unsubscribe();
}

}  // namespace Gameplay::Levels
