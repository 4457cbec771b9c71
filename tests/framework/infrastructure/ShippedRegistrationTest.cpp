#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "framework/infrastructure/EntryPoint.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/ads/IAdsService.h"
#include "framework/services/audio/AudioSourceProvider.h"
#include "framework/services/audio/IAudioService.h"
#include "framework/services/haptic/IHapticService.h"
#include "framework/services/input_control/IInputService.h"
#include "framework/services/input_control/InputComponentProvider.h"
#include "framework/services/input_control/InputListener.h"
#include "framework/services/saving/AudioOptionsKeeper.h"
#include "framework/services/saving/ISavingService.h"
#include "framework/tutorials/ITutorialService.h"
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
    EXPECT_EQ(provider->MusicSource()->gameObject().Name(), "Music Source");
    EXPECT_EQ(provider->SoundSource()->gameObject().Name(), "Sound Source");
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(ShippedRegistrationTest, TheTutorialServiceIsRegisteredAndItsStateHooksDoNothing) {
    auto* tutorials = Locator().GetSingle<Quillon::Tutorials::ITutorialService>();
    ASSERT_NE(tutorials, nullptr);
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
    EXPECT_EQ(provider->InputListener()->OnInputDown.Count(), 1u);
    EXPECT_EQ(provider->InputListener()->OnInputUp.Count(), 1u);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(ShippedRegistrationTest, DisablingTheEntryUnsubscribesTheAudioPlayersAndTheInputService) {
    auto* listener = scene->FindObjectOfType<InputControl::InputComponentProvider>()->InputListener();
    auto& keeper = Locator().GetSingle<Savings::ISavingService>()->AudioOptionsKeeper();
    EXPECT_EQ(keeper.Music().onValueChanged.Count(), 1u);
    EXPECT_EQ(keeper.Sound().onValueChanged.Count(), 1u);
    entry->SetEnabled(false);
    EXPECT_TRUE(keeper.Music().onValueChanged.Empty());
    EXPECT_TRUE(keeper.Sound().onValueChanged.Empty());
    EXPECT_TRUE(listener->OnInputDown.Empty());
    EXPECT_TRUE(listener->OnInputUp.Empty());
}

}  // namespace
