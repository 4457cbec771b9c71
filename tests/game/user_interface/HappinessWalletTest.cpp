/*
 * Exercises the happiness meter: the stored amount, the slider that shows it, the mood icon on the
 * handle and the emoji shown for a loss. The fixture authors the meter's scene objects, starts the
 * scene and creates the wallet on them, and Load then begins a level with a given start and
 * ceiling. Amounts change at once, while the slider, mood icon and emoji may follow over time, so
 * tests check the amount directly and run the clock before looking at the rest. With a ceiling of
 * 10 the expected slider values follow 0.2 + 0.08 × amount, with negative amounts shown as 0.
 */
#include "game/user_interface/HappinessWallet.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/occasions/HappinessConfiguration.h"
#include "game/user_interface/HappinessComponent.h"
#include "game/user_interface/HappinessRatioVisualConfig.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"
#include "support/UnsavedWalletData.h"

namespace {

using Gameplay::Occasions::HappinessConfiguration;
using Gameplay::UserInterface::HappinessComponent;
using Gameplay::UserInterface::HappinessRatioVisualConfig;
using Gameplay::UserInterface::HappinessWallet;
using Quillon::Services::Collectables::eResource;

// The HUD meter as the scene authors it (no icon sender), with a mood table of three icons authored from
// the top: happy from 0.8, fine from 0.5, sad below.
class HappinessMeter : public Testing::EngineTest {
  protected:
    HappinessMeter() {
        happy.file = "happy.png";
        fine.file = "fine.png";
        sad.file = "sad.png";
        Testing::ReadAuthored(moods,
                              R"({"data": [{"MinimumThreshold": 0.8, "Icon": "happy"},
                                           {"MinimumThreshold": 0.5, "Icon": "fine"},
                                           {"MinimumThreshold": 0.2, "Icon": "sad"}]})",
                              {{"happy", &happy}, {"fine", &fine}, {"sad", &sad}});

        Engine::GameObject& meter = scene->CreateRoot("Happiness");
        component = &meter.AddComponent<HappinessComponent>();
        customerIcon = &meter.CreateChild("Icon").AddComponent<Engine::Image>();
        Engine::GameObject& sliderObject = meter.CreateChild("Slider");
        slider = &sliderObject.AddComponent<Engine::Slider>();
        handle = &sliderObject.CreateChild("Handle Area").CreateChild("Handle").AddComponent<Engine::Image>();
        meter.CreateChild("IconTarget").AddComponent<Engine::RectTransform>();
        Engine::GameObject& reaction = meter.CreateChild("ReactionIcon");
        reactionIcon = &reaction.AddComponent<Engine::Image>();
        reaction.SetActive(false);
        // The meter starts hidden, so the test of SetActive sees a real change.
        meter.SetActive(false);
        scene->Start();

        wallet = std::make_unique<HappinessWallet>(*component, &moods, initialData);
    }

    // Starts a level the way the game does, with the customer's picture and two limits. Nothing
    // here clamps the start: it may be negative or above the ceiling.
    void Load(int initial, int max) {
        HappinessConfiguration configuration;
        configuration.InitialHappinessLevel = initial;
        configuration.MaxHappinessLevel = max;
        wallet->UpdateData(&customer, configuration);
    }

    Engine::Sprite happy, fine, sad, customer, frown;
    HappinessRatioVisualConfig moods;
    Testing::UnsavedWalletData initialData;
    HappinessComponent* component = nullptr;
    Engine::Image* customerIcon = nullptr;
    Engine::Slider* slider = nullptr;
    Engine::Image* handle = nullptr;
    Engine::Image* reactionIcon = nullptr;
    // Declared last and so destroyed first, before the mood table and component it was given.
    std::unique_ptr<HappinessWallet> wallet;
};

TEST_F(HappinessMeter, ALevelLoadStartsTheMeterAfreshWithTheSliderAtTheNormalisedValue) {
    struct Case {
        int initial;
        float slider;
        Engine::Sprite* mood;
    };
    // Amount 3 gives 0.2 + 0.24 = 0.44, which is below 0.5 and therefore sad. For -4 the amount
    // stays negative while the slider rests at 0.2, as for 0. No time is run, so a load sets
    // slider and icon without a tween.
    const std::vector<Case> cases = {
        {10, 1.0f, &happy}, {5, 0.6f, &fine}, {0, 0.2f, &sad}, {-4, 0.2f, &sad}, {3, 0.44f, &sad},
    };
    for (const Case& c : cases) {
        Load(c.initial, 10);
        EXPECT_EQ(wallet->Amount(), c.initial);
        EXPECT_FLOAT_EQ(slider->Value(), c.slider) << c.initial;
        EXPECT_FLOAT_EQ(wallet->Ratio(), c.slider) << c.initial;
        EXPECT_EQ(handle->sprite, c.mood) << c.initial;
        EXPECT_EQ(customerIcon->sprite, &customer);
    }
    EXPECT_EQ(wallet->CollectableType(), eResource::Happiness);
    EXPECT_TRUE(log.Empty());
}

TEST_F(HappinessMeter, GainsAreCappedAtTheCeilingAndAlwaysLeaveHappinessPositive) {
    struct Case {
        int initial;
        int amount;
        int expected;
        float slider;
    };
    // A gain that would end at zero or below leaves 1: -5 + 3 = -2 becomes 1. Adding 0 is no gain,
    // so -5 stays, yet the ceiling still applies and turns 15 into 10. Losses have no floor here:
    // 5 - 1000 = -995.
    const std::vector<Case> cases = {
        {-5, 3, 1, 0.28f},      {0, 1, 1, 0.28f},  {-5, 0, -5, 0.2f}, {8, 10, 10, 1.0f},
        {5, -1000, -995, 0.2f}, {4, -2, 2, 0.36f}, {15, 0, 10, 1.0f},
    };
    for (const Case& c : cases) {
        Load(c.initial, 10);
        wallet->Add(c.amount, false);
        EXPECT_EQ(wallet->Amount(), c.expected) << c.initial << " + " << c.amount;
        // Add moves the slider by a tween, so the clock has to pass its end before the value is
        // exact.
        RunSeconds(0.5);
        EXPECT_FLOAT_EQ(slider->Value(), c.slider) << c.initial << " + " << c.amount;
    }
}

TEST_F(HappinessMeter, SumsAtTheEndsOfTheIntRangeStopThereInsteadOfWrappingRound) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    // The start lies 5 above the lowest int, so a loss of 10 would overflow, which is undefined
    // for signed numbers in C++.
    Load(kLeast + 5, kMost);
    wallet->Add(-10, false);
    EXPECT_EQ(wallet->Amount(), kLeast) << "a loss at the bottom stops there";
    EXPECT_FALSE(wallet->TryToRemove(1)) << "nothing is there to take";
    EXPECT_EQ(wallet->Amount(), kLeast);
    // The lowest int has no positive counterpart in int, so it cannot simply be negated. Even a
    // gain that large does not lift the sum above zero, which is why the rule for gains decides
    // the result.
    wallet->Remove(kLeast, nullptr, nullptr);
    EXPECT_EQ(wallet->Amount(), 1) << "removing the lowest amount is the largest gain, and a gain leaves 1";

    Load(kMost - 5, kMost);
    // Here the ceiling equals the largest int, so the sum has to be limited before it is formed in
    // int; comparing afterwards would be too late.
    wallet->Add(10, false);
    EXPECT_EQ(wallet->Amount(), kMost) << "a gain at the ceiling stops there";
    EXPECT_TRUE(wallet->TryToRemove(kMost));
    EXPECT_EQ(wallet->Amount(), 0);
}

TEST_F(HappinessMeter, SettingClampsToTheRangeAndRemovingOnlyWhatIsThere) {
    Load(5, 10);
    std::vector<int> announced;
    wallet->OnValueChanged.Add([&announced](int value) { announced.push_back(value); });

    // Set keeps the amount within 0 and the ceiling, unlike Add, which lets a loss go below zero.
    // The slider is read without running time, so it jumps here.
    wallet->Set(-3);
    EXPECT_EQ(wallet->Amount(), 0);
    EXPECT_FLOAT_EQ(slider->Value(), 0.2f);
    wallet->Set(20);
    EXPECT_EQ(wallet->Amount(), 10);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(handle->sprite, &happy);

    // A request for more than there is changes neither amount nor slider. The one that succeeds
    // moves both at once and shows no emoji.
    EXPECT_FALSE(wallet->TryToRemove(11));
    EXPECT_EQ(wallet->Amount(), 10);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_TRUE(wallet->TryToRemove(10));
    EXPECT_EQ(wallet->Amount(), 0);
    EXPECT_FLOAT_EQ(slider->Value(), 0.2f);
    EXPECT_EQ(handle->sprite, &sad);
    EXPECT_FALSE(reactionIcon->gameObject().ActiveSelf());

    // The two Set calls are announced with their clamped values, 0 and 10. The later removal of 10
    // is not announced.
    EXPECT_EQ(announced, (std::vector<int>{0, 10}));
}

TEST_F(HappinessMeter, TheMoodIconFollowsTheSliderOnlyWhenItsTweenCompletes) {
    Load(2, 10);            // 0.36: sad
    // The amount is 8 at once, but halfway through the tween the handle still shows the old mood.
    wallet->Add(6, false);  // 8: towards 0.84, happy
    RunSeconds(0.25);
    EXPECT_EQ(wallet->Amount(), 8);
    const float halfway = slider->Value();
    EXPECT_GT(halfway, 0.36f);
    EXPECT_LT(halfway, 0.84f);
    EXPECT_EQ(handle->sprite, &sad);

    // The first tween would have ended about 0.25 s from here and changed the icon. It is still
    // sad after 0.45 s, so the second Add has replaced that tween, and only the new one's end
    // picks "fine" for 0.6.
    wallet->Add(-3, false);  // 5: towards 0.6; the first tween stops where it is
    RunSeconds(0.45);
    EXPECT_EQ(handle->sprite, &sad);
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(slider->Value(), 0.6f);
    EXPECT_EQ(handle->sprite, &fine);
}

TEST_F(HappinessMeter, TheMoodTableIsSearchedFromTheTop) {
    Engine::Sprite low, high;
    HappinessRatioVisualConfig ascending;
    Testing::ReadAuthored(ascending,
                          R"({"data": [{"MinimumThreshold": 0.2, "Icon": "low"},
                                       {"MinimumThreshold": 0.8, "Icon": "high"}]})",
                          {{"low", &low}, {"high", &high}});
    // The first entry whose threshold is reached wins, not the best match: 1.0 already satisfies
    // 0.2. A ratio below every threshold takes the last entry, so 0.1 gives "high".
    EXPECT_EQ(ascending.GetIcon(1.0f), &low);
    EXPECT_EQ(ascending.GetIcon(0.1f), &high);

    EXPECT_EQ(moods.GetIcon(0.8f), &happy);
    EXPECT_EQ(moods.GetIcon(0.79f), &fine);
    // 0.0 is under the lowest threshold of 0.2 and falls back to the last entry, which is sad.
    EXPECT_EQ(moods.GetIcon(0.0f), &sad);
}

TEST_F(HappinessMeter, ALossIsTakenAtOnceAndShownWithAnEmojiThatSinksPunchesAndHides) {
    Load(6, 10);
    int completed = 0;
    wallet->Remove(
        4, [&completed] { ++completed; }, &frown);

    // The amount and the callback do not wait for the animation: 6 - 4 = 2 and one call before any
    // time has run.
    EXPECT_EQ(wallet->Amount(), 2);
    EXPECT_EQ(completed, 1);
    Engine::RectTransform& emoji = reactionIcon->rectTransform();
    EXPECT_TRUE(reactionIcon->gameObject().ActiveSelf());
    EXPECT_EQ(reactionIcon->sprite, &frown);
    EXPECT_FLOAT_EQ(emoji.AnchoredPosition().y, 0.0f);

    // The checks follow the emoji's stages: sinking at 0.5 s, arrived at -150 by 1.05 s, scale
    // punched at 1.25 s, hidden by 1.6 s. The scale has to be back at 1 by then, or the next emoji
    // would start distorted.
    RunSeconds(0.5);
    EXPECT_LT(emoji.AnchoredPosition().y, 0.0f);
    EXPECT_GT(emoji.AnchoredPosition().y, -150.0f);
    RunSeconds(0.55);
    EXPECT_FLOAT_EQ(emoji.AnchoredPosition().y, -150.0f);
    EXPECT_TRUE(reactionIcon->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(slider->Value(), 0.36f);
    RunSeconds(0.2);
    EXPECT_NE(reactionIcon->transform().LocalScale().x, 1.0f);
    EXPECT_TRUE(reactionIcon->gameObject().ActiveSelf());
    RunSeconds(0.35);
    EXPECT_FALSE(reactionIcon->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(reactionIcon->transform().LocalScale().x, 1.0f);
}

TEST_F(HappinessMeter, RemovingNothingStillShowsTheEmojiAndContinues) {
    Load(-2, 10);
    int completed = 0;
    // A removal of 0 still counts as a reaction: the emoji appears and the callback runs, so a
    // caller waiting on it can go on.
    wallet->Remove(
        0, [&completed] { ++completed; }, &frown);
    EXPECT_EQ(wallet->Amount(), -2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(reactionIcon->gameObject().ActiveSelf());
}

TEST_F(HappinessMeter, AGainWithoutAnIconSenderIsLoggedAndTakenAtOnceSoTheFlowGoesOn) {
    Load(3, 10);
    int ended = 0;
    // With no sender there are no icons to wait for, so 3 + 4 = 7 is booked and the end callback
    // runs inside the call.
    wallet->AddWithAnimation(
        4, nullptr, [&ended] { ++ended; }, &happy);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Collectable sender wasn't setup!"});
    EXPECT_EQ(wallet->Amount(), 7);
    EXPECT_EQ(ended, 1);

    // An amount of 0 changes nothing but still runs the callback, bringing the count to 2. A
    // negative amount is not taken as a loss, and a null callback is accepted.
    wallet->AddWithAnimation(
        0, nullptr, [&ended] { ++ended; }, &happy);
    wallet->AddWithAnimation(-3, nullptr, nullptr, &happy);
    EXPECT_EQ(wallet->Amount(), 7);
    EXPECT_EQ(ended, 2);
}

TEST_F(HappinessMeter, TheMeterIsShownAndHiddenAsAWholeAndAResetHidesIt) {
    Load(3, 10);
    wallet->SetActive(true);
    EXPECT_TRUE(component->gameObject().ActiveSelf());
    wallet->Reset();
    EXPECT_FALSE(component->gameObject().ActiveSelf());
}

}  // namespace
