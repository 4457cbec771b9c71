/*
 * Runs the collectable service on a small HUD built in code and checks how it files, finds, hides
 * and registers its wallets. Each test calls Build once, which seeds the preference store, creates
 * the wallet elements and, if asked, the happiness meter, starts the scene and only then
 * constructs the service. The tests then act through the service and compare amounts, object
 * visibility, the registry's record and the log. Wallet elements keep the order of the list given
 * to Build, so a test tells two of them apart by index.
 */
#include "framework/services/collectables/CollectableService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/collectables/CollectableAnimationData.h"
#include "framework/services/collectables/CollectableInitialDataProvider.h"
#include "framework/services/collectables/CollectableSender.h"
#include "framework/services/collectables/CollectableVisualPart.h"
#include "framework/services/collectables/CollectableWalletComponentProvider.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "framework/services/resettables/IResettableService.h"
#include "framework/services/saving/BaseDataSaver.h"
#include "framework/services/saving/SavingService.h"
#include "game/occasions/HappinessConfiguration.h"
#include "game/user_interface/HappinessComponent.h"
#include "game/user_interface/HappinessWallet.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"
#include "support/WalletElement.h"

namespace {

using Quillon::Services::Collectables::CollectableAnimationData;
using Quillon::Services::Collectables::CollectableInitialDataProvider;
using Quillon::Services::Collectables::CollectableService;
using Quillon::Services::Collectables::eResource;
using Quillon::Services::Collectables::ICollectableWallet;
using Quillon::Services::Collectables::ICollectableWalletComponentProvider;
using Quillon::Services::Resettables::IResettable;

// Keeps the pointers in the order the service hands them over, so a test can compare the whole
// sequence at once. Remove leaves the record alone, so it only grows.
class RecordingRegistry final : public Quillon::Services::Resettables::IResettableService {
  public:
    void Add(IResettable* resettable) override { added.push_back(resettable); }
    void Remove(IResettable*) override {}
    std::vector<IResettable*> added;
};

// The HUD: one wallet element per listed resource, and the happiness meter with a sender of three icons
// landing on its "IconTarget".
class Collectables : public Testing::EngineTest {
  protected:
    void Build(const std::vector<eResource>& elements, bool withMeter = true) {
        // The store is filled before any wallet exists, because the wallets take their opening
        // amounts from it: the tests read back 40 and 700.
        Engine::Preferences::SetInt("EventBudget", 40);
        Engine::Preferences::SetInt("PlayerEarnings", 700);
        Engine::GameObject& hud = scene->CreateRoot("Hud");
        for (eResource type : elements) walletElements.emplace_back(hud, type, 5);
        // Without the meter, meterComponent stays null and goes to the data provider that way,
        // which leads to a logged line and a null happiness wallet.
        if (withMeter) {
            Engine::GameObject& meter = hud.CreateChild("Happiness");
            meterComponent = &meter.AddComponent<Gameplay::UserInterface::HappinessComponent>();
            Engine::GameObject& target = meter.CreateChild("IconTarget");
            Engine::RectTransform::Require(target).SetAnchoredPosition({0.0f, 0.0f});
            target.transform().SetPosition({600.0f, 800.0f, 0.0f});
            Engine::GameObject& sender = meter.CreateChild("Sender");
            sender.AddComponent<Quillon::Services::Collectables::CollectableSender>();
            for (int i = 0; i < 3; ++i) {
                Engine::GameObject& part = sender.CreateChild("Heart" + std::to_string(i));
                Engine::RectTransform::Require(part);
                part.AddComponent<Engine::Image>();
                part.AddComponent<Quillon::Services::Collectables::CollectableVisualPart>();
                // Icons wait inactive until a flight needs them.
                part.SetActive(false);
            }
        }
        start = &Testing::FlightStart(hud, {100.0f, 100.0f});
        scene->Start();

        std::vector<ICollectableWalletComponentProvider*> providers;
        for (auto& element : walletElements) providers.push_back(element.provider);
        // With both ends of the range at zero no icon is held back for a random time, so a fixed
        // run of 1.7 seconds is enough for a flight to land.
        Testing::ReadAuthored(animation,
                              R"({"m_SendingAnimationData": {"m_RandomRangeDalay": {"Min": 0, "Max": 0}}})");
        initialData.emplace(providers, saving, &animation, meterComponent);
        // The service is built from the provider filled just above, so initialData has to be
        // emplaced first and must stay in place while the service is used.
        service = std::make_unique<CollectableService>(*initialData, nullptr, registry);
    }

    Quillon::Services::Savings::SavingService saving{
        std::make_unique<Quillon::Services::Savings::BaseDataSaver>()};
    CollectableAnimationData animation;
    std::vector<Testing::WalletElement> walletElements;
    Gameplay::UserInterface::HappinessComponent* meterComponent = nullptr;
    Engine::RectTransform* start = nullptr;
    std::optional<CollectableInitialDataProvider> initialData;
    RecordingRegistry registry;
    // Declared last and so destroyed first, while the registry, the initial data and the saving
    // service it was built with still exist.
    std::unique_ptr<CollectableService> service;
};

TEST_F(Collectables, EveryWalletIsFiledByItsResourceAndRegisteredForResetInOrder) {
    Build({eResource::EventBudget, eResource::PlayerEarnings});
    ICollectableWallet* budget = service->GetWallet(eResource::EventBudget);
    ICollectableWallet* earnings = service->GetWallet(eResource::PlayerEarnings);
    ICollectableWallet* happiness = service->GetWallet(eResource::Happiness);
    ASSERT_TRUE(budget && earnings && happiness);
    EXPECT_EQ(budget->CollectableType(), eResource::EventBudget);
    EXPECT_EQ(budget->Amount(), 40);
    EXPECT_EQ(earnings->CollectableType(), eResource::PlayerEarnings);
    EXPECT_EQ(earnings->Amount(), 700);
    EXPECT_EQ(happiness, service->HappinessWallet());
    // The registry holds the listed wallets in HUD order with happiness after them. The comparison
    // is by pointer, so a wallet registered twice or left out would fail it.
    EXPECT_EQ(registry.added, (std::vector<IResettable*>{budget, earnings, happiness}));
    EXPECT_TRUE(log.Empty());

    // Index 1 is the earnings element, the second in the list given to Build. Only that one may be
    // hidden.
    service->SetActiveWallet(eResource::PlayerEarnings, false);
    EXPECT_FALSE(walletElements[1].object->ActiveSelf());
    EXPECT_TRUE(walletElements[0].object->ActiveSelf());
}

TEST_F(Collectables, AMissingWalletIsLoggedAndShowingItDoesNothingElse) {
    Build({eResource::EventBudget});
    EXPECT_EQ(service->GetWallet(eResource::PlayerEarnings), nullptr);
    service->SetActiveWallet(eResource::PlayerEarnings, false);
    // Two lines are expected because two calls looked for the missing wallet: GetWallet and then
    // SetActiveWallet, each logging once.
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>(2, "Collectable wallet of type PlayerEarnings wasn't found!"));
    EXPECT_TRUE(walletElements[0].object->ActiveSelf());
    EXPECT_TRUE(meterComponent->gameObject().ActiveSelf());
}

TEST_F(Collectables, ASecondElementOfOneResourceIsLoggedAndTheFirstKept) {
    Build({eResource::EventBudget, eResource::EventBudget}, false);
    // The order matters: the duplicate is reported while the listed elements are filed, before the
    // absent meter is.
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Collectable wallet of type EventBudget is set up twice!",
                                        "Happiness component wasn't found!"}));
    // Hiding by resource shows which duplicate was kept: element 0 reacts, and element 1 stays
    // visible because the service does not hold it.
    service->SetActiveWallet(eResource::EventBudget, false);
    EXPECT_FALSE(walletElements[0].object->ActiveSelf());
    EXPECT_TRUE(walletElements[1].object->ActiveSelf());
    EXPECT_EQ(service->HappinessWallet(), nullptr);
}

TEST_F(Collectables, HappinessFliesIntoTheMeterThroughItsOwnSender) {
    Build({eResource::EventBudget});
    Gameplay::Occasions::HappinessConfiguration configuration;
    // Starting at 3, a gain of 4 ends at 7, below the maximum of 10, so the upper limit plays no
    // part in the result.
    configuration.InitialHappinessLevel = 3;
    configuration.MaxHappinessLevel = 10;
    service->HappinessWallet()->UpdateData(nullptr, configuration);

    int ended = 0;
    service->HappinessWallet()->AddWithAnimation(
        4, start, [&ended] { ++ended; }, nullptr);
    // The amount has not moved right after the call, because the gain is credited as icons land
    // and not when they set off.
    EXPECT_EQ(service->HappinessWallet()->Amount(), 3);
    RunSeconds(1.7);
    EXPECT_EQ(service->HappinessWallet()->Amount(), 7);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(service->GetWallet(eResource::EventBudget)->Amount(), 40) << "the budget's sender is its own";
    EXPECT_TRUE(log.Empty());
}

}  // namespace
