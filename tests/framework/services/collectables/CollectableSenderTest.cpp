/*
 * Checks how an amount travels to a wallet as flying icons: how it is split into shares, when each
 * share lands and when the continuation runs. Tests call Send or Burst, advance the frame loop by
 * some seconds, then read the receiver's shares, the number of active icons and the continuation
 * counters. The waits fall just before or just after a moment in an icon's sequence, so changing a
 * stage length shifts many expectations. Several tests start a new launch over a running one,
 * where whatever is still owed must be paid first, and once.
 */
#include "framework/services/collectables/CollectableSender.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/services/collectables/CollectableVisualPart.h"
#include "framework/services/collectables/IWalletAddable.h"
#include "framework/services/collectables/SendingData.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"
#include "support/WalletElement.h"

namespace {

using Quillon::Services::Collectables::CollectableVisualPart;
using Quillon::Services::Collectables::eResource;
using Quillon::Services::Collectables::IWalletAddable;
using Quillon::Services::Collectables::SendingData;

// Settings with no random hold, so that every icon's sequence lasts exactly its stages: 1.6 s for a
// flight, whose share lands 0.85 s into the timeline (about 1.1 s in once eased), and 1.1 s for a burst.
constexpr const char* kNoHold = R"({"m_RandomRangeDalay": {"Min": 0, "Max": 0}})";
// The same with one second between launches.
constexpr const char* kOneSecondApart = R"({"m_RandomRangeDalay": {"Min": 0, "Max": 0}, "DelayBetween": 1,
                                           "DelayCurve": {"keys": [{"time": 0, "value": 1}]}})";

// Records every share handed to it, and where the first icon was when it arrived.
class Receiver final : public IWalletAddable {
  public:
    void Add(int amount, bool isNeededAnimation) override {
        shares.push_back(amount);
        // Stays true once set, so a single share that asks for animation is enough to fail a check
        // made after the whole flight.
        animated = animated || isNeededAnimation;
        if (watched) positions.push_back(watched->transform().Position());
    }
    int Total() const {
        int total = 0;
        for (int share : shares) total += share;
        return total;
    }

    std::vector<int> shares;
    bool animated = false;
    // Borrowed and optional: while it is null no positions are recorded, so set it before the
    // first share lands to keep positions in step with shares.
    const CollectableVisualPart* watched = nullptr;
    std::vector<glm::vec3> positions;
};

// A wallet element with a sender of `icons` icons landing at (300, 500), and a start point at (100, 100).
class Flights : public Testing::EngineTest {
  protected:
    // The element and the start point must exist when the scene starts, and the sender gets its
    // settings after that. The pointers kept here belong to the current scene, so a test that
    // replaces the scene has to call this again before using them.
    void Build(int icons, const char* settingsJson = kNoHold) {
        Engine::GameObject& hud = scene->CreateRoot("Hud");
        element.emplace(hud, eResource::EventBudget, icons);
        start = &Testing::FlightStart(hud, {100.0f, 100.0f});
        scene->Start();
        Testing::ReadAuthored(settings, settingsJson);
        element->sender->Initialize(settings);
    }
    // Reads the active flag, so an icon counts from its launch until its sequence ends, including
    // the punch and shrink after its share has landed.
    int Flying() const {
        int active = 0;
        for (auto* part : element->parts) active += part->gameObject().ActiveSelf() ? 1 : 0;
        return active;
    }
    // The counter is captured by reference, so it has to live until the flight has ended or been
    // forgotten.
    std::function<void()> Counting(int& calls) {
        return [&calls] { ++calls; };
    }

    std::optional<Testing::WalletElement> element;
    Engine::RectTransform* start = nullptr;
    SendingData settings;
    Receiver receiver;
};

TEST_F(Flights, AnAmountIsSpreadOverTheIconsInSharesThatAddUpExactlyInLaunchOrder) {
    struct Case {
        int amount;
        int icons;
        std::vector<int> shares;
    };
    // Each share is the amount divided by the icons, rounded down but at least 1, and the last
    // icon takes the rest: 23 over 10 gives nine shares of 2 and one of 5. An amount smaller than
    // the number of icons launches only that many, so 4 over 10 is four shares of 1.
    const std::vector<Case> cases = {
        {23, 10, {2, 2, 2, 2, 2, 2, 2, 2, 2, 5}},
        {4, 10, {1, 1, 1, 1}},
        {10, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {11, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {7, 3, {2, 2, 3}},
        {1, 3, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " over " + std::to_string(c.icons) + " icons");
        // The number of icons is fixed when the element is built, so each case needs a new scene
        // and a loop bound to it. The receiver is emptied too, or the earlier case's shares would
        // still be in its list.
        scene = std::make_unique<Engine::Scene>();
        loop = std::make_unique<Engine::FrameLoop>(*scene);
        receiver = Receiver();
        Build(c.icons);

        int ended = 0;
        element->sender->Send(start, c.amount, element->icon, &receiver, Counting(ended));
        EXPECT_EQ(Flying(), static_cast<int>(c.shares.size()));
        RunSeconds(1.7);
        EXPECT_EQ(receiver.shares, c.shares);
        EXPECT_FALSE(receiver.animated);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(Flying(), 0);
    }
}

TEST_F(Flights, NothingToSendLaunchesNothingAndContinuesAtOnce) {
    Build(10);
    for (int amount : {0, -5}) {
        int ended = 0;
        element->sender->Send(start, amount, element->icon, &receiver, Counting(ended));
        // No frame has run yet, so the continuation must be called from within Send itself. The
        // second call covers the overload that pays the sender's own wallet.
        EXPECT_EQ(ended, 1) << amount;
        element->sender->Send(start, amount, element->icon, Counting(ended));
        EXPECT_EQ(ended, 2) << amount;
    }
    EXPECT_EQ(Flying(), 0);
    RunSeconds(2.0);
    EXPECT_TRUE(receiver.shares.empty());
}

TEST_F(Flights, AShareLandsWhenItsIconReachesTheTargetAndTheIconThenGoesHome) {
    Build(1);
    receiver.watched = element->parts[0];
    int ended = 0;
    element->sender->Send(start, 5, element->icon, &receiver, Counting(ended));
    Engine::GameObject& coin = element->parts[0]->gameObject();
    // The icon is a child of the target while it flies and goes back under its sender at the end,
    // ready for the next launch.
    EXPECT_EQ(coin.Parent(), &element->icon->gameObject());

    // InSine puts the timeline at 1.6 * (1 - cos(90° * 1.0 / 1.6)), about 0.71 s, after one
    // second, and at about 0.99 s after 1.2 s. The landing at 0.85 s lies between these two
    // checks.
    RunSeconds(1.0);
    EXPECT_TRUE(receiver.shares.empty())
        << "0.85 s into 1.6 s on a sequence eased InSine is about 1.1 s: the ease shapes the whole timeline";
    RunSeconds(0.2);
    ASSERT_EQ(receiver.shares, std::vector<int>{5});
    EXPECT_NEAR(receiver.positions[0].x, 300.0f, 1e-3f);
    EXPECT_NEAR(receiver.positions[0].y, 500.0f, 1e-3f);
    EXPECT_EQ(ended, 0) << "the icon still punches and shrinks";
    EXPECT_TRUE(coin.ActiveSelf());

    RunSeconds(0.5);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(coin.ActiveSelf());
    EXPECT_EQ(coin.Parent(), &element->sender->gameObject());
}

TEST_F(Flights, LaunchesAreSpacedByTheDelayCurveAtIndexOverCount) {
    // DelayBetween 1 times a straight curve from 0 to 1: waits of 0, 0.25, 0.5 after the first three.
    Build(4, R"({"m_RandomRangeDalay": {"Min": 0, "Max": 0}, "DelayBetween": 1,
                 "DelayCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                         {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]}})");
    // The waits add up to launches at 0, 0, 0.25 and 0.75 s, and the checks at 0.2, 0.3, 0.7 and
    // 0.8 s sit on either side of the last two. The curve is read at index / 4; dividing by the
    // last index, 3, would give waits of 0, 0.33 and 0.67 s and fail.
    element->sender->Send(start, 4, element->icon, &receiver, nullptr);
    EXPECT_EQ(Flying(), 2) << "a delay of 0 launches the next icon in the same frame";
    RunSeconds(0.2);
    EXPECT_EQ(Flying(), 2);
    RunSeconds(0.1);
    EXPECT_EQ(Flying(), 3);
    RunSeconds(0.4);
    EXPECT_EQ(Flying(), 3);
    RunSeconds(0.1);
    EXPECT_EQ(Flying(), 4);
}

TEST_F(Flights, TheContinuationWaitsForTheLastIconEvenWhenEarlyOnesHaveEnded) {
    // Icons launched at 0, 1 and 2 s end at 1.6, 2.6 and 3.6 s. The checks come at 2.7, 3.5 and
    // 3.7 s, so the continuation may run only with the third ending.
    Build(3, kOneSecondApart);
    int ended = 0;
    element->sender->Send(start, 3, element->icon, &receiver, Counting(ended));
    RunSeconds(2.7);  // the first two have ended, the third is in the air
    EXPECT_FALSE(element->parts[0]->gameObject().ActiveSelf());
    EXPECT_FALSE(element->parts[1]->gameObject().ActiveSelf());
    EXPECT_EQ(ended, 0);
    RunSeconds(0.8);
    EXPECT_EQ(ended, 0);
    RunSeconds(0.2);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(receiver.shares, (std::vector<int>{1, 1, 1}));
}

TEST_F(Flights, ABurstThrowsAtLeastThreeIconsAndAtMostTheSendersAndAddsNothing) {
    struct Case {
        int amount;
        int icons;
        int thrown;
    };
    // The number thrown is the amount raised to at least 3 and then capped by the icons: 0 gives
    // 3, and 7 from 5 icons gives 5. Unlike Send, a burst of 0 still launches.
    const std::vector<Case> cases = {{0, 10, 3}, {1, 10, 3}, {2, 10, 3}, {7, 10, 7}, {7, 5, 5}, {12, 10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE("burst of " + std::to_string(c.amount) + " from " + std::to_string(c.icons) + " icons");
        scene = std::make_unique<Engine::Scene>();
        loop = std::make_unique<Engine::FrameLoop>(*scene);
        Build(c.icons);
        int ended = 0;
        element->sender->Burst(element->icon, c.amount, Counting(ended));
        EXPECT_EQ(Flying(), c.thrown);
        EXPECT_EQ(element->parts[0]->gameObject().Parent(), &element->icon->gameObject());
        // A burst lasts 1.1 s, so its continuation must still be waiting at 1.0 s and have run by
        // 1.2 s.
        RunSeconds(1.0);
        EXPECT_EQ(ended, 0);
        RunSeconds(0.2);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(Flying(), 0);
    }
}

TEST_F(Flights, ANewFlightFirstSettlesTheRunningOneSoNoShareIsLostOrPaidTwice) {
    // Icons launch a second apart: when the second flight starts, three icons of the first are in the air
    // and seven were never launched. The second flight reuses only the first icon.
    Build(10, kOneSecondApart);
    int first = 0;
    int second = 0;
    element->sender->Send(start, 23, element->icon, &receiver, Counting(first));
    // Launches at 0, 1 and 2 s land about 1.1 s later, so by 2.5 s two shares of 2 have arrived
    // and 23 - 4 = 19 is owed. The third icon's share is part of that 19, so it must add nothing
    // when the icon lands.
    RunSeconds(2.5);
    ASSERT_EQ(receiver.shares, (std::vector<int>{2, 2})) << "the first two have landed";

    element->sender->Send(start, 1, element->icon, &receiver, Counting(second));
    EXPECT_EQ(first, 1) << "the earlier continuation runs at once";
    EXPECT_EQ(receiver.shares, (std::vector<int>{2, 2, 19})) << "everything still owed arrives at once";

    // Long enough for the third icon to land and for further launches of the first flight to show
    // up as extra shares, had they not been called off.
    RunSeconds(5.0);
    EXPECT_EQ(receiver.shares, (std::vector<int>{2, 2, 19, 1}))
        << "the earlier icons still flying carry nothing";
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Flying(), 0);
}

TEST_F(Flights, TheEarlierFlightsIconsDoNotCountAsArrivalsOfTheNewOne) {
    Build(10);
    int first = 0;
    int second = 0;
    element->sender->Send(start, 23, element->icon, &receiver, Counting(first));
    RunSeconds(1.3);  // every share has landed; the icons are punching
    ASSERT_EQ(receiver.Total(), 23);

    element->sender->Send(start, 5, element->icon, &receiver, Counting(second));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(receiver.Total(), 23) << "nothing was owed";
    // The new flight runs from 1.3 s to 2.9 s, while the five icons it did not reuse end at 1.6 s.
    // It waits for five endings of its own, so counting those strays would complete it far too
    // early.
    RunSeconds(1.0);  // the first flight's five other icons end meanwhile
    EXPECT_EQ(second, 0);
    RunSeconds(0.7);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(receiver.Total(), 28);
}

TEST_F(Flights, ABurstDuringAFlightSettlesTheFlightFirst) {
    Build(10);
    int flight = 0;
    int burst = 0;
    element->sender->Send(start, 23, element->icon, &receiver, Counting(flight));
    RunSeconds(0.5);
    element->sender->Burst(element->icon, 4, Counting(burst));
    EXPECT_EQ(flight, 1);
    // Nothing has landed at 0.5 s, so the whole 23 is paid as one share before the burst, which
    // adds none.
    EXPECT_EQ(receiver.shares, std::vector<int>{23});
    RunSeconds(2.0);
    EXPECT_EQ(receiver.shares, std::vector<int>{23});
    EXPECT_EQ(flight, 1);
    EXPECT_EQ(burst, 1);
}

// The level's reset kills every tween, then forgets the flights: what the cut-off flight still owed never
// lands, its continuation never runs, and the next flight pays only its own amount.
TEST_F(Flights, AFlightCutOffByTheResetIsForgottenAndNeverLandsInTheNextLevel) {
    Build(10);
    int cutOff = 0;
    int next = 0;
    element->sender->Send(start, 23, element->icon, &receiver, Counting(cutOff));
    RunSeconds(0.5);
    Engine::Tweens::KillAll();
    // Without this call the next Send would settle the old flight as in the tests above, paying
    // its 23 on top of the 4 and running its continuation.
    element->sender->ForgetFlight();
    EXPECT_EQ(Flying(), 0);
    element->sender->Send(start, 4, element->icon, &receiver, Counting(next));
    RunSeconds(3.0);
    EXPECT_EQ(receiver.Total(), 4);
    EXPECT_EQ(cutOff, 0);
    EXPECT_EQ(next, 1);
}

TEST_F(Flights, AContinuationThatStartsAFlightOfItsOwnIsSettledTooBeforeTheNewOne) {
    Build(10);
    int chained = 0;
    int last = 0;
    element->sender->Send(start, 10, element->icon, &receiver, [&] {
        element->sender->Send(start, 3, element->icon, &receiver, Counting(chained));
    });
    // This call settles the 10, whose continuation launches a flight of 3 from inside the
    // settling. That one has to be settled too before the 4 starts, so 10 and 3 are paid at once
    // and the total ends at 17.
    element->sender->Send(start, 4, element->icon, &receiver, Counting(last));
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(receiver.shares, (std::vector<int>{10, 3}));
    RunSeconds(2.0);
    EXPECT_EQ(receiver.Total(), 17);
    EXPECT_EQ(last, 1);
}

TEST_F(Flights, TheSendersOwnWalletReceivesAndTheIconsWearTheGivenSprite) {
    Build(3);
    element->sender->Initialize(nullptr, settings);
    Engine::Sprite heart;
    heart.file = "heart.png";
    element->sender->UpdateIcon(&heart);
    // A null sprite is ignored, so the icons keep the heart set just before.
    element->sender->UpdateIcon(nullptr);
    for (auto* part : element->parts) EXPECT_EQ(part->Icon()->sprite, &heart);

    // Without a wallet the icons fly and the continuation runs; the shares go nowhere.
    int ended = 0;
    element->sender->Send(start, 2, element->icon, Counting(ended));
    EXPECT_EQ(Flying(), 2);
    RunSeconds(1.7);
    EXPECT_EQ(ended, 1);
}

TEST_F(Flights, ASenderWithoutIconsPaysAtOnceAndSaysSo) {
    Engine::GameObject& hud = scene->CreateRoot("Hud");
    element.emplace(hud, eResource::EventBudget, 0);
    Engine::GameObject& bare = hud.CreateChild("Bare");
    // A second sender on an object with no icons beneath it; the element serves only to supply the
    // target icon.
    auto& sender = bare.AddComponent<Quillon::Services::Collectables::CollectableSender>();
    start = &Testing::FlightStart(hud, {100.0f, 100.0f});
    scene->Start();
    int ended = 0;
    sender.Send(start, 6, element->icon, &receiver, Counting(ended));
    sender.Burst(element->icon, 2, Counting(ended));
    // No frame is run: with nothing to fly, Send pays the full 6 as a single share and both
    // continuations run within their calls. Burst pays nothing but logs the same line, which is
    // why the line is expected twice.
    EXPECT_EQ(receiver.shares, std::vector<int>{6});
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Collectable sender Hud/Bare has no icons!",
                                                     "Collectable sender Hud/Bare has no icons!"}));
}

}  // namespace
