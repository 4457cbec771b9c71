/*
 * Exercises the wallets of the real main scene, so it checks the authored HUD objects together
 * with the wallet code. The fixture lets the scene run for a second, takes the collectable service
 * from the locator and picks a HUD object as the point where gains take off. Tests then change an
 * amount through the service, advance time and count the active icons of the sender found under
 * the matching HUD element. The last test looks at the icons themselves and where they were
 * authored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ObjectSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/collectables/CollectableSender.h"
#include "framework/services/collectables/CollectableVisualPart.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "game/occasions/HappinessConfiguration.h"
#include "game/user_interface/HappinessComponent.h"
#include "game/user_interface/HappinessWallet.h"
#include "support/MainSceneTest.h"

namespace {

using Quillon::Services::Collectables::CollectableSender;
using Quillon::Services::Collectables::eResource;
using Quillon::Services::Collectables::ICollectableService;
using Quillon::Services::Collectables::ICollectableWallet;

// The HUD wallets of the shipped scene, once the start popup waits: gains fly in and payments burst out
// through the icons each HUD element carries.
class ShippedWallets : public Testing::MainSceneTest {
  protected:
    // The log is cleared after the first second, so the empty-log checks cover only what a test
    // does itself.
    ShippedWallets() {
        RunSeconds(1.0);
        service = Locator().GetSingle<ICollectableService>();
        start = scene->Find("Game/Canvas/Hud/LevelDisplay")->GetComponent<Engine::RectTransform>();
        log.Clear();
    }

    // Counts the sender's active icons: zero means that no flight or burst is under way.
    static int Flying(const CollectableSender& sender) {
        int active = 0;
        for (auto* part : sender.CollectableVisualParts()) active += part->gameObject().ActiveSelf() ? 1 : 0;
        return active;
    }
    // The named element must exist under the Hud, as it is used without a check. A null result
    // means that no sender was found beneath it, which the tests assert before use.
    CollectableSender* SenderOf(const std::string& element) const {
        return scene->Find("Game/Canvas/Hud/" + element)->GetComponentInChildren<CollectableSender>(true);
    }

    ICollectableService* service = nullptr;
    Engine::RectTransform* start = nullptr;
};

TEST_F(ShippedWallets, EveryWalletElementFliesGainsInAndBurstsPaymentsOut) {
    for (auto [type, element] :
         {std::pair{eResource::EventBudget, "Budget"}, std::pair{eResource::PlayerEarnings, "Earnings"}}) {
        SCOPED_TRACE(element);
        ICollectableWallet& wallet = *service->GetWallet(type);
        ASSERT_NE(SenderOf(element), nullptr);
        CollectableSender& sender = *SenderOf(element);
        ASSERT_EQ(sender.CollectableVisualParts().size(), 10u);
        wallet.SetActive(true);
        // A fixed start makes the sums independent of the saved game: 100 - 30 = 70 after the
        // payment, and 70 + 23 = 93 once the gain has landed.
        wallet.Set(100);

        EXPECT_TRUE(wallet.TryToRemove(30));
        RunSeconds(0.5);
        EXPECT_EQ(Flying(sender), 10) << "a payment bursts every icon the element holds";
        // The burst must be over before the gain starts, because both use the same ten icons and
        // the counts would mix.
        RunSeconds(2.0);
        EXPECT_EQ(Flying(sender), 0);
        int ended = 0;
        wallet.AddWithAnimation(
            23, start, [&ended] { ++ended; }, nullptr);
        // Still 70 right after the launch: the gain is credited by landing icons only.
        EXPECT_EQ(wallet.Amount(), 70);
        RunSeconds(0.5);
        EXPECT_EQ(Flying(sender), 10);
        RunSeconds(2.5);
        EXPECT_EQ(wallet.Amount(), 93);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(Flying(sender), 0);
        // The icons have to be children of their sender again after a flight, since the next
        // payment or gain reuses them.
        for (auto* part : sender.CollectableVisualParts())
            EXPECT_EQ(part->gameObject().Parent(), &sender.gameObject()) << "every icon is back home";
    }
    // The message is evaluated only if the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(ShippedWallets, HappinessFliesIntoTheMeter) {
    auto& meter = *service->HappinessWallet();
    Gameplay::Occasions::HappinessConfiguration configuration;
    configuration.InitialHappinessLevel = 3;
    configuration.MaxHappinessLevel = 10;
    // The configuration sets the meter to 3 of 10, so a gain of 4 ends at 7 without touching the
    // maximum.
    meter.UpdateData(nullptr, configuration);
    meter.SetActive(true);
    ASSERT_NE(SenderOf("Happiness"), nullptr);
    CollectableSender& sender = *SenderOf("Happiness");
    ASSERT_GE(sender.CollectableVisualParts().size(), 3u);

    int ended = 0;
    meter.AddWithAnimation(
        4, start, [&ended] { ++ended; }, nullptr);
    RunSeconds(0.2);
    // A gain of 4 sends four icons, fewer than the sender holds, and none has landed after 0.2
    // seconds because the amount is still 3.
    EXPECT_EQ(Flying(sender), 4);
    EXPECT_EQ(meter.Amount(), 3);
    RunSeconds(2.5);
    EXPECT_EQ(meter.Amount(), 7);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

}  // namespace

TEST_F(ShippedWallets, EachSendersIconsAreInstancesOfOneFlyingIconPrefab) {
    // The HUD's three wallets send ten icons each; the completion popup's panel sends eight coins.
    const std::string completion = "Game/Canvas/Popups/LevelCompletionPopup/Group/Popup/Sender";
    for (const std::string element : {"Budget", "Earnings", "Happiness", "Completion"}) {
        SCOPED_TRACE(element);
        // The popup's sender sits directly on the object at the given path, while the HUD senders
        // are searched for beneath their element.
        CollectableSender* sender = element == "Completion"
                                        ? scene->Find(completion)->GetComponent<CollectableSender>()
                                        : SenderOf(element);
        ASSERT_NE(sender, nullptr);
        const auto parts = sender->CollectableVisualParts();
        ASSERT_EQ(parts.size(), element == "Completion" ? 8u : 10u);
        for (auto* part : parts) {
            const auto& source = part->gameObject().Source();
            ASSERT_NE(source, nullptr);
            // An instance has a layer of its own on top of the prefab's, so a single layer would
            // mean a stand-alone object that no longer follows changes to the prefab.
            EXPECT_GT(source->layers.size(), 1u) << "authored as an instance, not a copy";
            // Only the end of the path is compared, so the test does not depend on where the
            // content folder lies.
            EXPECT_TRUE(source->Base().file.ends_with("/Prefabs/Hud/FlyingIcon.json")) << source->Base().file;
        }
    }
}
