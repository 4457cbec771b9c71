/*
 * Starts the shipped scene and checks that its services are registered and tied to the right scene
 * objects. A service is fetched from the locator by its interface and its counterpart in the scene
 * by component type; the tests then compare the two through source names, subscriber counts,
 * pooled holders and the order of the resettable registry. Several tests also expect an empty log,
 * so a complaint during start-up fails them even when the pointers are right.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "framework/infrastructure/EntryPoint.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/ads/IAdsService.h"
#include "framework/services/audio/AudioSourceProvider.h"
#include "framework/services/audio/IAudioService.h"
#include "framework/services/collectables/CollectableWalletComponentProvider.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "framework/services/haptic/IHapticService.h"
#include "framework/services/input_control/IBaseInput.h"
#include "framework/services/input_control/IInputService.h"
#include "framework/services/input_control/InputComponentProvider.h"
#include "framework/services/input_control/InputListener.h"
#include "framework/services/pools/IPoolService.h"
#include "framework/services/resettables/ResettableService.h"
#include "framework/services/saving/AudioOptionsKeeper.h"
#include "framework/services/saving/ISavingService.h"
#include "framework/services/user_interface/UserInterfaceComponentProvider.h"
#include "framework/tutorials/ITutorialService.h"
#include "game/effects/EffectPool.h"
#include "game/user_interface/HappinessWallet.h"
#include "support/MainSceneTest.h"

namespace {

using namespace Quillon::Services;

// The services of the shipped scene, as the executable registers them.
class ShippedRegistrationTest : public Testing::MainSceneTest {};

TEST_F(ShippedRegistrationTest, AudioHapticAndAdsAreRegisteredOverTheScenesSources) {
    EXPECT_NE(Locator().GetSingle<Audio::IAudioService>(), nullptr);
    EXPECT_NE(Locator().GetSingle<Haptic::IHapticService>(), nullptr);
    EXPECT_NE(Locator().GetSingle<Ads::IAdsService>(), nullptr);

    auto* provider = scene->FindObjectOfType<Audio::AudioSourceProvider>();
    ASSERT_NE(provider, nullptr);
    ASSERT_NE(provider->MusicSource(), nullptr);
    ASSERT_NE(provider->SoundSource(), nullptr);
    // The names tell the two sources apart; with music and sound swapped, the null checks above
    // would still pass.
    EXPECT_EQ(provider->MusicSource()->gameObject().Name(), "Music Source");
    EXPECT_EQ(provider->SoundSource()->gameObject().Name(), "Sound Source");
    // The message after << is evaluated just when the expectation fails, so front() is not called
    // on an empty log.
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(ShippedRegistrationTest, ThePoolServiceHoldsTheScenesEffectPoolWithEveryHolderFree) {
    auto* pools = Locator().GetSingle<Pools::IPoolService>();
    ASSERT_NE(pools, nullptr);
    auto* effects = pools->GetPool<Gameplay::Effects::EffectPool>();
    ASSERT_NE(effects, nullptr);
    Gameplay::Effects::EffectHolder* holder = effects->GetPoolable();
    ASSERT_NE(holder, nullptr);
    holder->Play(Gameplay::Effects::EffectEntity::EntityType::Spawning);
    EXPECT_TRUE(holder->gameObject().ActiveInHierarchy());
    // Long enough for the effect to end and the holder to switch itself off. The pool then hands
    // out the same holder again, which shows that it went back to being free.
    RunSeconds(4.1);
    EXPECT_FALSE(holder->gameObject().ActiveSelf());
    EXPECT_EQ(effects->GetPoolable(), holder);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(ShippedRegistrationTest, TheTutorialServiceIsRegisteredAndItsStateHooksDoNothing) {
    auto* tutorials = Locator().GetSingle<Quillon::Tutorials::ITutorialService>();
    ASSERT_NE(tutorials, nullptr);
    // Each hook is followed by a Reset, and the half second afterwards gives delayed work time to
    // show up in the log.
    tutorials->OnIdleState();
    tutorials->Reset();
    tutorials->OnActiveState();
    tutorials->Reset();
    RunSeconds(0.5);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(ShippedRegistrationTest, TheInputServiceIsRegisteredOverTheScenesListener) {
    EXPECT_NE(Locator().GetSingle<InputControl::IInputService>(), nullptr);
    auto* provider = scene->FindObjectOfType<InputControl::InputComponentProvider>();
    ASSERT_NE(provider, nullptr);
    ASSERT_NE(provider->InputListener(), nullptr);
    // One subscriber on each event is the input service. A second one would make it handle the
    // same press twice.
    EXPECT_EQ(provider->InputListener()->OnInputDown.Count(), 1u);
    EXPECT_EQ(provider->InputListener()->OnInputUp.Count(), 1u);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(ShippedRegistrationTest, TheListenerLiesUnderTheOverlayAndHearsTheWholeScreen) {
    auto* listener = scene->FindObjectOfType<InputControl::InputComponentProvider>()->InputListener();
    Engine::GameObject& input = *listener->gameObject().Parent();
    Engine::GameObject& canvas = *input.Parent();
    ASSERT_EQ(canvas.Name(), "Canvas");
    EXPECT_EQ(input.SiblingIndex(), 0);  // drawn under the HUD, the popups and the curtain
    // Switches off the listener's sibling branches, from index 1 up, so that nothing drawn over it
    // can take the presses. Index 0 is the branch that holds the listener.
    for (std::size_t i = 1; i < canvas.ChildCount(); ++i) canvas.Child(i).SetActive(false);

    auto& service = *Locator().GetSingle<InputControl::IInputService>();
    // In the game loop input is switched on when active play begins; here the test does it
    // directly.
    service.SetActive(true);
    std::vector<glm::vec2> presses;
    service.BaseInput().OnInputDown.Add([&](glm::vec2 p) { presses.push_back(p); });
    // One pixel inside two opposite corners of a 720 by 1280 screen, and its centre. Press and
    // release get a frame each, so the next point starts a new press.
    for (glm::vec2 point : {glm::vec2(1, 1), glm::vec2(360, 640), glm::vec2(719, 1279)}) {
        Engine::Input::SetMousePosition(point);
        Engine::Input::SetMouseButton(0, true);
        RunFrames(1);
        Engine::Input::SetMouseButton(0, false);
        RunFrames(1);
    }
    EXPECT_EQ(presses, (std::vector<glm::vec2>{{1, 1}, {360, 640}, {719, 1279}}));
}

TEST_F(ShippedRegistrationTest, TheResettableRegistryHoldsAudioTheHudWalletsHappinessThenInput) {
    using Resettables::IResettable;
    // The cast to the concrete class gives the test the registry's list.
    auto* registry =
        dynamic_cast<Resettables::ResettableService*>(Locator().GetSingle<Resettables::IResettableService>());
    ASSERT_NE(registry, nullptr);
    auto& collectables = *Locator().GetSingle<Collectables::ICollectableService>();
    auto* ui = scene->FindObjectOfType<UserInterface::UserInterfaceComponentProvider>();
    ASSERT_NE(ui, nullptr);

    // Built in the order in which registration is expected, because comparing vectors also
    // compares order: audio, two HUD wallets, happiness, input, five in all. The casts go from a
    // service's interface across to IResettable and give null if the object is not one, which the
    // loop below catches before the comparison.
    std::vector<IResettable*> expected{
        dynamic_cast<IResettable*>(Locator().GetSingle<Audio::IAudioService>())};
    for (auto* element : ui->CollectableWalletComponentProviders())
        expected.push_back(collectables.GetWallet(element->CollectableType()));
    ASSERT_EQ(expected.size(), 3u) << "the budget and the earnings on the HUD";
    expected.push_back(collectables.HappinessWallet());
    expected.push_back(dynamic_cast<IResettable*>(Locator().GetSingle<InputControl::IInputService>()));
    for (IResettable* resettable : expected) ASSERT_NE(resettable, nullptr);
    EXPECT_EQ(registry->Resettables(), expected);
}

TEST_F(ShippedRegistrationTest, DisablingTheEntryUnsubscribesTheAudioPlayersAndTheInputService) {
    auto* listener = scene->FindObjectOfType<InputControl::InputComponentProvider>()->InputListener();
    auto& keeper = Locator().GetSingle<Savings::ISavingService>()->AudioOptionsKeeper();
    // Counted before the entry is disabled, so the empty events afterwards prove that a
    // subscription was removed and not that there never was one.
    EXPECT_EQ(keeper.Music().onValueChanged.Count(), 1u);
    EXPECT_EQ(keeper.Sound().onValueChanged.Count(), 1u);
    entry->SetEnabled(false);
    EXPECT_TRUE(keeper.Music().onValueChanged.Empty());
    EXPECT_TRUE(keeper.Sound().onValueChanged.Empty());
    EXPECT_TRUE(listener->OnInputDown.Empty());
    EXPECT_TRUE(listener->OnInputUp.Empty());
}

}  // namespace
