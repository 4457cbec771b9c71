/*
 * Checks one budget wallet from the stored number to the text on screen: direct changes, animated
 * gains, banked amounts, payments, refusals and reset. The fixture listens to the engine trace and
 * collects store writes and wallet lines in two lists, so a test can check how often and in what
 * order the wallet saved, as well as the final amount. Build must run before the wallet is
 * touched; it seeds the store, starts the scene and then creates the wallet. Animated tests
 * advance time with RunSeconds and compare the state before, during and after the flight.
 */
#include "framework/services/collectables/CollectableWallet.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/extensions/NumberFormatter.h"
#include "framework/services/collectables/CollectableAnimationData.h"
#include "framework/services/collectables/CollectableInitialDataProvider.h"
#include "framework/services/collectables/CollectableSender.h"
#include "framework/services/collectables/CollectableVisualPart.h"
#include "framework/services/collectables/CollectableWalletComponentProvider.h"
#include "framework/services/saving/BaseDataSaver.h"
#include "framework/services/saving/SavingService.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"
#include "support/WalletElement.h"

namespace {

using Quillon::Extensions::NumberFormatter;
using Quillon::Services::Collectables::CollectableAnimationData;
using Quillon::Services::Collectables::CollectableInitialDataProvider;
using Quillon::Services::Collectables::CollectableWallet;
using Quillon::Services::Collectables::eResource;

// The budget wallet on its HUD element, persisted through the saving service into the preference store.
// Every write to the store and every wallet trace line is recorded. Icons need no random hold, and the
// amount text punches by 0.2 over 0.3 s.
class BudgetWallet : public Testing::EngineTest {
  protected:
    // The listener captures this fixture and stays registered until the destructor removes it.
    // Otherwise later trace lines would call into a destroyed object.
    BudgetWallet() {
        listener =
            Engine::Trace::AddListener([this](const std::string& kind, const Engine::Trace::Fields& fields) {
                // Field 0 holds the key and field 1 the number. Writes to other keys are skipped,
                // while a wallet line for another resource fails the test.
                if (kind == "prefs" && std::get<std::string>(fields[0].second) == "EventBudget")
                    writes.push_back(static_cast<int>(std::get<long long>(fields[1].second)));
                if (kind == "wallet") {
                    EXPECT_EQ(std::get<std::string>(fields[0].second), "EventBudget");
                    traced.push_back(static_cast<int>(std::get<long long>(fields[1].second)));
                }
            });
        Testing::ReadAuthored(animation, R"({
            "m_SendingAnimationData": {"m_RandomRangeDalay": {"Min": 0, "Max": 0}},
            "m_WalletAnimationData": {"AmountAnimation": {"Scale": [0.2, 0.2, 0.2], "Time": 0.3, "Vibration": 5}}})");
    }
    ~BudgetWallet() override { Engine::Trace::RemoveListener(listener); }

    // Builds the wallet over `stored`, as a new run finds it, with a sender of `icons` icons.
    void Build(int stored, int icons = 10) {
        // The stored amount has to be in place before the wallet is constructed, since the wallet
        // reads it as its opening amount.
        Engine::Preferences::SetInt("EventBudget", stored);
        Engine::GameObject& hud = scene->CreateRoot("Hud");
        element.emplace(hud, eResource::EventBudget, icons);
        start = &Testing::FlightStart(hud, {100.0f, 100.0f});
        scene->Start();
        initialData.emplace(
            std::vector<Quillon::Services::Collectables::ICollectableWalletComponentProvider*>{
                element->provider},
            saving, &animation, nullptr);
        wallet = std::make_unique<CollectableWallet>(*element->provider, *initialData);
        // Seeding the store is itself a write, so the list is emptied here and tests see only what
        // happens after Build.
        writes.clear();
    }
    // The fallback of -999 is an amount no test uses, so a missing key cannot be mistaken for a
    // stored 0 or a debt.
    int Stored() const { return Engine::Preferences::GetInt("EventBudget", -999); }
    std::string Shown() const { return element->amount->text; }
    glm::vec3 AmountScale() const { return element->amount->transform().LocalScale(); }
    glm::vec2 AmountPosition() const { return element->amount->rectTransform().AnchoredPosition(); }
    // Counts active icon objects. It works as a count of icons in the air because an icon is
    // active only while it flies or bursts.
    int Flying() const {
        int active = 0;
        for (auto* part : element->parts) active += part->gameObject().ActiveSelf() ? 1 : 0;
        return active;
    }

    Quillon::Services::Savings::SavingService saving{
        std::make_unique<Quillon::Services::Savings::BaseDataSaver>()};
    CollectableAnimationData animation;
    std::optional<CollectableInitialDataProvider> initialData;
    std::optional<Testing::WalletElement> element;
    Engine::RectTransform* start = nullptr;
    std::unique_ptr<CollectableWallet> wallet;
    int listener = 0;
    std::vector<int> writes;
    std::vector<int> traced;
};

TEST_F(BudgetWallet, StartsFromTheStoredAmountAndShowsItShort) {
    Build(12345);
    EXPECT_EQ(wallet->Amount(), 12345);
    EXPECT_EQ(wallet->CollectableType(), eResource::EventBudget);
    // The expected text comes from the formatter itself, so this checks that the wallet uses it
    // and leaves the short form to the formatter.
    EXPECT_EQ(Shown(), NumberFormatter::GetFormatedNumber(12345));
    EXPECT_TRUE(writes.empty()) << "loading writes nothing";
}

TEST_F(BudgetWallet, EveryImmediateChangeIsPersistedShownAndTracedOnce) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    // One change on a fresh wallet. A case gives the opening amount, the change, the amount
    // expected afterwards in wallet, store and text, the answer, and whether a write is expected.
    struct Case {
        const char* name;
        int before;
        std::function<bool(CollectableWallet&)> change;  // answers TryToRemove's result, true otherwise
        int after;
        bool answer;
        bool written;
    };
    // Makes a change that adds without animation. The amount is captured by value because the
    // returned function runs after add has returned.
    auto add = [](int amount) {
        return [amount](CollectableWallet& w) {
            w.Add(amount, false);
            return true;
        };
    };
    const std::vector<Case> cases = {
        {"a loss stops at zero", 30, add(-50), 0, true, true},
        {"a gain on a debt adds exactly", -20, add(10), -10, true, true},
        {"a gain larger than the debt", -20, add(25), 5, true, true},
        {"a loss never deepens a debt", -20, add(-5), -20, true, true},
        {"set keeps a negative amount", 30,
         [](CollectableWallet& w) {
             // Set stores the number as given: unlike a loss through Add, it is not stopped at
             // zero.
             w.Set(-20);
             return true;
         },
         -20, true, true},
        {"remove may go into debt", 30,
         [](CollectableWallet& w) {
             // Remove takes the full price, 30 - 50 = -20, where Add(-50) on the same 30 stops at
             // 0.
             w.Remove(50, nullptr, nullptr);
             return true;
         },
         -20, true, true},
        {"an unaffordable price is refused", 30, [](CollectableWallet& w) { return w.TryToRemove(40); }, 30,
         false, false},
        {"an exact price empties the wallet", 30, [](CollectableWallet& w) { return w.TryToRemove(30); }, 0,
         true, true},
        {"a free payment on nothing", 0, [](CollectableWallet& w) { return w.TryToRemove(0); }, 0, true,
         true},
        {"a free payment on a debt is refused", -5, [](CollectableWallet& w) { return w.TryToRemove(0); }, -5,
         false, false},
        // At the ends of the stored range nothing wraps round: the amount stops at the end it ran into.
        {"a gain at the top stays at the top", kMost - 5, add(10), kMost, true, true},
        {"the largest gain on the deepest debt", kLeast, add(kMost), -1, true, true},
        {"a loss at the bottom leaves the debt as it is", kLeast, add(-10), kLeast, true, true},
        {"the largest loss on a full wallet stops at zero", kMost, add(kLeast), 0, true, true},
        {"remove at the bottom stays at the bottom", kLeast + 5,
         [](CollectableWallet& w) {
             // The opening amount is 5 above the lowest int, so taking 10 would pass the end by 5.
             // The result stays at the lowest value instead of wrapping to a large positive one.
             w.Remove(10, nullptr, nullptr);
             return true;
         },
         kLeast, true, true},
        {"a price on the deepest debt is refused", kLeast,
         [](CollectableWallet& w) { return w.TryToRemove(1); }, kLeast, false, false},
        {"a full wallet pays the largest price", kMost,
         [](CollectableWallet& w) { return w.TryToRemove(kMost); }, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own scene, so no HUD or icon from the case before is found again.
        // The frame loop is built on the scene and is therefore replaced after it.
        scene = std::make_unique<Engine::Scene>();
        loop = std::make_unique<Engine::FrameLoop>(*scene);
        Build(c.before);
        // Build empties only the write list, so wallet lines left from the previous case are
        // dropped here.
        traced.clear();
        EXPECT_EQ(c.change(*wallet), c.answer);
        EXPECT_EQ(wallet->Amount(), c.after);
        EXPECT_EQ(Stored(), c.after);
        EXPECT_EQ(Shown(), NumberFormatter::GetFormatedNumber(c.after));
        // An accepted change writes exactly once even if the amount stays the same, as with -20
        // after a loss of 5. A refused payment writes nothing.
        EXPECT_EQ(writes, c.written ? std::vector<int>{c.after} : std::vector<int>{});
        EXPECT_EQ(traced, writes);
    }
}

TEST_F(BudgetWallet, EachLandingShareIsItsOwnWriteWithoutAPunch) {
    Build(0);
    std::vector<int> seen;
    wallet->OnValueChanged.Add([&](int amount) {
        // Runs inside the change callback, so it proves the order: the store already holds the new
        // amount when listeners are told.
        EXPECT_EQ(Stored(), amount) << "persisted before anyone after it hears";
        EXPECT_EQ(AmountScale(), glm::vec3(1.0f)) << "a landing share does not punch the amount";
        seen.push_back(amount);
    });
    int ended = 0;
    wallet->AddWithAnimation(
        23, start, [&ended] { ++ended; }, nullptr);
    EXPECT_EQ(wallet->Amount(), 0);
    EXPECT_EQ(Flying(), 10);
    RunSeconds(1.7);
    // The 23 is split over ten icons: 23 / 10 = 2 for each of the first nine, which makes 18, and
    // the last brings the remaining 5 to reach 23.
    EXPECT_EQ(writes, (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 23}));
    EXPECT_EQ(seen, writes);
    EXPECT_EQ(Shown(), "23");
    EXPECT_EQ(ended, 1);
}

TEST_F(BudgetWallet, ABankedAmountIsSavedAtOnceAndTheSharesThatShowItNeverSaveLess) {
    Build(40);
    // Banking saves 40 + 23 = 63 at once, but the wallet's amount and text stay at 40 until the
    // icons bring the gain in.
    wallet->Bank(23);
    EXPECT_EQ(Stored(), 63);
    EXPECT_EQ(wallet->Amount(), 40);
    EXPECT_EQ(Shown(), "40");
    wallet->AddWithAnimation(23, start, nullptr, nullptr);
    RunSeconds(1.7);
    EXPECT_EQ(writes, (std::vector<int>(11, 63)));  // the bank, then every share: never below what is banked
    EXPECT_EQ(wallet->Amount(), 63);
    EXPECT_EQ(Shown(), "63");
    // Once shown, the bank is spent: the next gain adds on top.
    wallet->Add(5, false);
    EXPECT_EQ(Stored(), 68);
}

// Shares are added one by one to a negative amount, so none may be cut off at zero on the way. A
// gain of 10 on -20 must give -10 whether it arrives in one, three or ten parts.
TEST_F(BudgetWallet, AGainPaysOffADebtTheSameHoweverManyIconsCarryIt) {
    for (int icons : {1, 3, 10}) {
        SCOPED_TRACE(std::to_string(icons) + " icons");
        scene = std::make_unique<Engine::Scene>();
        loop = std::make_unique<Engine::FrameLoop>(*scene);
        Build(-20, icons);
        wallet->AddWithAnimation(10, start, nullptr, nullptr);
        RunSeconds(1.7);
        EXPECT_EQ(wallet->Amount(), -10);
        EXPECT_EQ(Stored(), -10);
    }
}

// Zero and negative gains launch no icon, so the end callback has to run within the call.
// Otherwise a flow waiting for it would stop.
TEST_F(BudgetWallet, NothingToGainContinuesAtOnceAndWritesNothing) {
    Build(30);
    int ended = 0;
    wallet->AddWithAnimation(
        0, start, [&ended] { ++ended; }, nullptr);
    wallet->AddWithAnimation(
        -5, start, [&ended] { ++ended; }, nullptr);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(Flying(), 0);
    RunSeconds(2.0);
    EXPECT_EQ(wallet->Amount(), 30);
    EXPECT_TRUE(writes.empty());
}

TEST_F(BudgetWallet, APaymentBurstsIconsAndRemoveContinuesAfterTheBurst) {
    Build(30);
    EXPECT_TRUE(wallet->TryToRemove(2));
    EXPECT_EQ(Flying(), 3) << "a payment of 2 still throws three icons";
    RunSeconds(1.2);
    EXPECT_EQ(Flying(), 0);

    int completed = 0;
    // The payment above left 28, so 28 - 50 = -22. The amount drops at once, while the completion
    // callback waits for the burst and comes between 1.0 and 1.2 seconds.
    wallet->Remove(
        50, [&completed] { ++completed; }, nullptr);
    EXPECT_EQ(wallet->Amount(), -22);
    EXPECT_EQ(Flying(), 10);
    RunSeconds(1.0);
    EXPECT_EQ(completed, 0);
    RunSeconds(0.2);
    EXPECT_EQ(completed, 1);
}

TEST_F(BudgetWallet, GainsWithAnimationAndPaymentsPunchTheAmountRefusalsShakeIt) {
    Build(30);
    // Samples the scale 0.05 seconds into a 0.3 second punch, then runs 0.4 more so that it is
    // over. Each call thus leaves the text at rest for the next one.
    auto punched = [this] {
        RunSeconds(0.05);
        const bool moved = AmountScale() != glm::vec3(1.0f);
        RunSeconds(0.4);
        EXPECT_EQ(AmountScale(), glm::vec3(1.0f)) << "a punch settles back";
        return moved;
    };
    wallet->Add(5, true);
    EXPECT_TRUE(punched());
    wallet->Add(5, false);
    EXPECT_FALSE(punched());
    wallet->TryToRemove(5);
    EXPECT_TRUE(punched());
    wallet->Remove(5, nullptr, nullptr);
    EXPECT_FALSE(punched());

    const glm::vec2 home = AmountPosition();
    // The wallet is back at 30 after two gains and two payments of 5, so a price of 1000 is
    // refused.
    wallet->TryToRemove(1000);
    RunSeconds(0.03);
    EXPECT_NE(AmountPosition(), home) << "a refusal shakes the amount sideways";
    EXPECT_EQ(AmountPosition().y, home.y);
    EXPECT_EQ(AmountScale(), glm::vec3(1.0f)) << "and does not punch it";
    RunSeconds(0.3);
    EXPECT_EQ(AmountPosition(), home);
}

// Each refusal comes 0.03 seconds after the last, while the text is still displaced. If a new
// shake took that displaced position as its home, the offsets would add up over the five rounds.
TEST_F(BudgetWallet, AShakeRestartedMidwayStartsFromHomeSoTheTextNeverDrifts) {
    Build(0);
    const glm::vec2 home = AmountPosition();
    for (int i = 0; i < 5; ++i) {
        wallet->TryToRemove(10);
        RunSeconds(0.03);
        ASSERT_NE(AmountPosition(), home);
    }
    RunSeconds(0.5);
    EXPECT_EQ(AmountPosition(), home);
}

// After Reset the amount still changes in memory, 5 + 7 = 12, but the store and the text keep the
// 30 they had before.
TEST_F(BudgetWallet, AfterResetChangesAreNeitherPersistedNorShown) {
    Build(30);
    wallet->Reset();
    wallet->Set(5);
    wallet->Add(7, false);
    EXPECT_EQ(wallet->Amount(), 12);
    EXPECT_EQ(Stored(), 30);
    EXPECT_EQ(Shown(), "30");
    EXPECT_TRUE(writes.empty());
}

TEST_F(BudgetWallet, ShowsAndHidesItsWholeElement) {
    Build(0);
    wallet->SetActive(false);
    EXPECT_FALSE(element->object->ActiveSelf());
    wallet->SetActive(true);
    EXPECT_TRUE(element->object->ActiveSelf());
}

TEST_F(BudgetWallet, WithoutASenderGainsAndPaymentsHappenAtOnceAndTheFlowGoesOn) {
    Build(30, 0);
    int calls = 0;
    wallet->AddWithAnimation(
        10, start, [&calls] { ++calls; }, nullptr);
    EXPECT_EQ(wallet->Amount(), 40);
    EXPECT_EQ(calls, 1);
    wallet->Remove(
        15, [&calls] { ++calls; }, nullptr);
    EXPECT_EQ(wallet->Amount(), 25);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(wallet->TryToRemove(5));
    EXPECT_EQ(wallet->Amount(), 20);
    // With no icons to wait for, each change is a single write: 30 + 10 = 40, then 40 - 15 = 25,
    // then 25 - 5 = 20. Each of the three also logs the missing sender once.
    EXPECT_EQ(writes, (std::vector<int>{40, 25, 20}));
    EXPECT_EQ(log.Lines(), std::vector<std::string>(3, "Collectable sender wasn't setup!"));
}

}  // namespace
