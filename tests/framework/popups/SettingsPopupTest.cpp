/*
 * Runs the settings popup inside the shipped main scene and follows its switches from a tap to the
 * stored preference, the icon and the sound. The popup service opens and closes the popup, and
 * counters on the view's events show when an opening or a closing has completed. Taps go through
 * the scene's event system, and the results are read back from the preferences, the icons and the
 * audio sources.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/popups/settings/PopupSettings.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/audio/AudioSourceProvider.h"
#include "framework/services/audio/IAudioService.h"
#include "framework/services/audio/SoundEffectPlayer.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "framework/services/static_data/PopupDataConfig.h"
#include "framework/services/user_interface/IPopupService.h"
#include "framework/services/user_interface/IUserInterfaceService.h"
#include "support/CaseName.h"
#include "support/MainSceneTest.h"

namespace {

using Quillon::Popups::Settings::PopupSettings;
using namespace Quillon::Services;

const std::string kPopup = "Game/Canvas/Popups/PopupSettings";
const std::string kButtons = kPopup + "/Group/Popup/ButtonBlock/";

// The shipped game with its settings popup, opened straight through the popup service: only the HUD's
// settings button would open it, and that button stays hidden.
class ShippedSettingsPopup : public Testing::MainSceneTest {
  protected:
    // The callback goes on to the base fixture, for changes that must be in place before the game
    // starts, such as a stored preference.
    explicit ShippedSettingsPopup(const std::function<void()>& beforeStart = {})
        : MainSceneTest(beforeStart) {
        popups = &Locator().GetSingle<UserInterface::IUserInterfaceService>()->PopupService();
        // Peek hands over the popup without opening it, so the counters are attached before the
        // first opening.
        popup = popups->Peek<PopupSettings>();
        popup->View()->OnOpen.Add([this] { ++opened; });
        popup->View()->OnClose.Add([this] { ++closed; });
        colors = &Locator().GetSingle<StaticData::IGameStaticDataService>()->PopupData()->SettingsIconColor();
    }

    Engine::GameObject& Object() const { return *scene->Find(kPopup); }
    Engine::Transform& Panel() const { return scene->Find(kPopup + "/Group/Popup")->transform(); }
    // kButtons ends in a slash so that a button's name can be appended; the slash is cut off here
    // to reach the block itself.
    bool ButtonsShown() const { return scene->Find(kButtons.substr(0, kButtons.size() - 1))->ActiveSelf(); }
    Engine::Image& Icon(const std::string& name) const {
        return *scene->Find(kButtons + name + "/Icon")->GetComponent<Engine::Image>();
    }
    // A missing sprite gives a readable mismatch instead of a null dereference.
    std::string IconSprite(const std::string& name) const {
        return Icon(name).sprite ? Icon(name).sprite->Id() : "<none>";
    }
    // Once the curtain has lifted, as a player would find it.
    void OpenFully() {
        // The first wait is for the curtain. The 0.4 s after opening cover the whole animation,
        // which is complete by 0.36 s, so the buttons are there to be tapped.
        RunSeconds(1.5);
        popups->Open<PopupSettings>();
        RunSeconds(0.4);
    }

    UserInterface::IPopupService* popups = nullptr;
    PopupSettings* popup = nullptr;
    const Quillon::Utilities::VisualData<glm::vec4>* colors = nullptr;
    int opened = 0;
    int closed = 0;
};

// The tolerance leaves room for values sampled in mid-animation, which depend on where the frames
// fall.
void ExpectScale(const Engine::Transform& panel, glm::vec3 expected) {
    const glm::vec3 scale = panel.LocalScale();
    EXPECT_NEAR(scale.x, expected.x, 0.02f);
    EXPECT_NEAR(scale.y, expected.y, 0.02f);
    EXPECT_NEAR(scale.z, expected.z, 0.02f);
}

TEST_F(ShippedSettingsPopup, OnAFirstRunEverySwitchShowsItsOnIconInTheActiveColour) {
    for (const char* name : {"Vibration", "Sound", "Music"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(IconSprite(name), std::string("Sprite.") + name + "On");
        EXPECT_EQ(Icon(name).color, colors->Active());
        // The on state is only a default here: nothing is stored until a switch is tapped.
        EXPECT_FALSE(Engine::Preferences::HasKey(name));
    }
    // Gives the colour check above its meaning, since equal colours would let a wrong one pass.
    EXPECT_NE(colors->Active(), colors->Passive());
}

TEST_F(ShippedSettingsPopup, OpensInTwoStepsAndClosesInTheReverseWithoutFading) {
    popups->Open<PopupSettings>();
    EXPECT_TRUE(Object().ActiveSelf());
    // Already opaque on the frame of opening: the popup appears by scale alone.
    EXPECT_EQ(scene->Find(kPopup + "/Group")->GetComponent<Engine::CanvasGroup>()->alpha, 1.0f);
    ExpectScale(Panel(), glm::vec3(0.0f));
    EXPECT_FALSE(ButtonsShown());
    // By now the panel has its full width but less than a quarter of its height, so the width
    // opens first and the height follows.
    RunSeconds(0.1);
    ExpectScale(Panel(), {1.0f, 0.23f, 1.0f});
    // At 0.3 s the opening is not finished yet, and the buttons stay hidden until it is; 0.06 s
    // later both have happened.
    RunSeconds(0.2);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(ButtonsShown());
    RunSeconds(0.06);
    ExpectScale(Panel(), glm::vec3(1.0f));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(ButtonsShown());

    popups->Open<PopupSettings>();  // already open: nothing restarts
    RunSeconds(0.4);
    EXPECT_EQ(opened, 1);
    ExpectScale(Panel(), glm::vec3(1.0f));

    popups->Close<PopupSettings>(false);
    EXPECT_FALSE(ButtonsShown());
    // The same steps backwards: at 0.25 s a full-width strip a tenth high is left, and by 0.37 s
    // that has closed too. The object stays active until then, and only its end counts as a close.
    RunSeconds(0.25);
    ExpectScale(Panel(), {1.0f, 0.1f, 1.0f});
    EXPECT_TRUE(Object().ActiveSelf());
    EXPECT_EQ(closed, 0);
    RunSeconds(0.12);
    ExpectScale(Panel(), glm::vec3(0.0f));
    EXPECT_FALSE(Object().ActiveSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(ShippedSettingsPopup, AnInstantCloseEndsAtOnceAndStopsTheOpeningSoAQuickReopenRunsOnlyItsOwnChain) {
    popups->Open<PopupSettings>();
    RunSeconds(0.05);
    popups->Close<PopupSettings>(true);
    EXPECT_FALSE(Object().ActiveSelf());
    ExpectScale(Panel(), glm::vec3(0.0f));
    // Counted as a close although the opening had not completed.
    EXPECT_EQ(closed, 1);
    RunSeconds(0.1);
    popups->Open<PopupSettings>();
    RunSeconds(0.2);  // the first opening would have ended here
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(ButtonsShown());
    // Now 0.4 s into the second opening. A single completion shows that the first one left no step
    // behind to run.
    RunSeconds(0.2);
    EXPECT_EQ(opened, 1);
    ExpectScale(Panel(), glm::vec3(1.0f));

    // A faded close during the opening ends closed, and the opening never completes.
    popups->Close<PopupSettings>(true);
    popups->Open<PopupSettings>();
    RunSeconds(0.05);
    popups->Close<PopupSettings>(false);
    RunSeconds(1.0);
    EXPECT_FALSE(Object().ActiveSelf());
    EXPECT_EQ(opened, 1);
    // Two instant closes and one faded one, each counted once, against three openings of which
    // only the second ran to its end.
    EXPECT_EQ(closed, 3);
}

struct SwitchCase {
    const char* name;  // the button and the stored key
};

// GoogleTest finds this through the argument's namespace and prints the switch's name in its
// messages instead of raw bytes. It has to stay in the same namespace as SwitchCase.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsSwitch : public ShippedSettingsPopup, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SettingsSwitch, ATapFlipsTheStoredSwitchAndItsIconAndASecondTapRestoresBoth) {
    const std::string name = GetParam().name;
    OpenFully();
    ASSERT_TRUE(events->TapPath(kButtons + name));
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(Engine::Preferences::GetInt(name, -1), 0);
    EXPECT_EQ(IconSprite(name), "Sprite." + name + "Off");
    EXPECT_EQ(Icon(name).color, colors->Passive());
    for (const char* other : {"Vibration", "Sound", "Music"})
        if (other != name) {
            // A tap writes its own key and no other. As name is a std::string, the comparison
            // above goes by text, not by address.
            EXPECT_FALSE(Engine::Preferences::HasKey(other)) << other;
        }

    ASSERT_TRUE(events->TapPath(kButtons + name));
    EXPECT_EQ(Engine::Preferences::GetInt(name, -1), 1);
    EXPECT_EQ(IconSprite(name), "Sprite." + name + "On");
    EXPECT_EQ(Icon(name).color, colors->Active());
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsSwitch,
                         ::testing::Values(SwitchCase{"Vibration"}, SwitchCase{"Sound"}, SwitchCase{"Music"}),
                         Testing::CaseName{});

// The audio players hear the switches the popup stores.
TEST_F(ShippedSettingsPopup, TheMusicStopsAndStartsAgainAndSoundEffectsFallSilentWithTheirSwitches) {
    auto* sources = scene->FindObjectOfType<Audio::AudioSourceProvider>();
    Engine::AudioSource& music = *sources->MusicSource();
    Engine::AudioSource& sound = *sources->SoundSource();
    auto& effects = Locator().GetSingle<Audio::IAudioService>()->SoundEffectPlayer();
    OpenFully();
    // Without music playing at this point, the silence after the tap would prove nothing.
    ASSERT_TRUE(music.IsPlaying());

    ASSERT_TRUE(events->TapPath(kButtons + "Music"));
    EXPECT_FALSE(music.IsPlaying());
    ASSERT_TRUE(events->TapPath(kButtons + "Music"));
    EXPECT_TRUE(music.IsPlaying());

    // Counts the one-shot requests that the sound source has recorded so far; callers compare two
    // counts.
    const auto oneShots = [&sound] {
        int count = 0;
        for (const auto& request : sound.Requests())
            if (request.kind == Engine::AudioSource::Request::Kind::PlayOneShot) ++count;
        return count;
    };
    // Taps play their own cue through the same player; only the effect asked for here is counted.
    const auto playsAnEffect = [&] {
        const int before = oneShots();
        // The music's clip is borrowed as the effect, because the number of requests matters here
        // and not what is heard.
        effects.TryPlay(music.Clip());
        return oneShots() - before;
    };
    EXPECT_EQ(playsAnEffect(), 1);
    ASSERT_TRUE(events->TapPath(kButtons + "Sound"));
    EXPECT_EQ(playsAnEffect(), 0);
    ASSERT_TRUE(events->TapPath(kButtons + "Sound"));
    EXPECT_EQ(playsAnEffect(), 1);
}

// A switch stored off before start-up shows its off icon from the start, before any opening.
class ShippedSettingsPopupStoredOff : public ShippedSettingsPopup {
  protected:
    // Writes the preference in the callback that runs before start-up, so the popup's first
    // reading already finds it off.
    ShippedSettingsPopupStoredOff()
        : ShippedSettingsPopup([] { Engine::Preferences::SetInt("Vibration", 0); }) {}
};

TEST_F(ShippedSettingsPopupStoredOff, ShowsTheStoredSwitchFromStartUp) {
    EXPECT_EQ(IconSprite("Vibration"), "Sprite.VibrationOff");
    EXPECT_EQ(Icon("Vibration").color, colors->Passive());
    // Nothing was stored for this switch, so it keeps its default and shows that the stored value
    // touched only its own icon.
    EXPECT_EQ(IconSprite("Sound"), "Sprite.SoundOn");
}

}  // namespace
