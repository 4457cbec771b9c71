/*
 * Checks the audio of the shipped main scene instead of a hand-built one: the soundtrack from
 * start-up, the lengths of the clips the configuration names, and the click of the play button.
 * The music test runs once for each stored state of the switch, and reads the source that the
 * scene's provider found. The sound tests go through the static data service and the requests
 * recorded by the sound source.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Preferences.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/audio/AudioSourceProvider.h"
#include "framework/services/static_data/AudioDataConfig.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "support/CaseName.h"
#include "support/MainSceneTest.h"

namespace {

using namespace Quillon::Services;

// The tap finds its button by this path, so it must change along with the names or nesting of the
// scene's objects.
const char* const kPlay = "Game/Canvas/Popups/PopupStart/Group/Popup/ButtonPlay";

struct MusicCase {
    const char* name;
    std::optional<int> stored;  // the "Music" switch in the store before start-up; none: nothing stored
    bool playing;
};

// The shipped game started over a store that holds the case's music switch.
void PrintTo(const MusicCase& c, std::ostream* os) {
    *os << c.name;
}

class ShippedMusicTest : public Testing::MainSceneTest, public ::testing::WithParamInterface<MusicCase> {
  protected:
    ShippedMusicTest()
        : MainSceneTest([] {
              // The value is stored from a callback handed to the base, since this constructor's
              // body would run only after the base is built, too late for start-up. GetParam is
              // static, so it can be read before the WithParamInterface base is constructed.
              if (GetParam().stored) Engine::Preferences::SetInt("Music", *GetParam().stored);
          }) {}
    Engine::AudioSource& Music() const {
        return *scene->FindObjectOfType<Audio::AudioSourceProvider>()->MusicSource();
    }
};

TEST_P(ShippedMusicTest, TheWaltzPlaysFromStartUpExactlyWhenTheMusicSwitchIsOn) {
    Engine::AudioSource& music = Music();
    ASSERT_NE(music.Clip(), nullptr);
    EXPECT_EQ(music.Clip()->Id(), "Audio.WeddingWaltz");
    EXPECT_TRUE(music.Loop());
    EXPECT_EQ(music.IsPlaying(), GetParam().playing);
    RunSeconds(30.0);  // longer than the clip: a loop goes on
    EXPECT_EQ(music.IsPlaying(), GetParam().playing);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

INSTANTIATE_TEST_SUITE_P(Switches, ShippedMusicTest,
                         ::testing::Values(MusicCase{"NothingStored", std::nullopt, true},
                                           MusicCase{"StoredOn", 1, true}, MusicCase{"StoredOff", 0, false}),
                         Testing::CaseName{});

class ShippedSoundTest : public Testing::MainSceneTest {};

TEST_F(ShippedSoundTest, EverySoundTheGameNamesIsAShortReadableFile) {
    auto* audio = Locator().GetSingle<StaticData::IGameStaticDataService>()->AudioData();
    ASSERT_NE(audio, nullptr);
    struct Clip {
        Engine::AudioClip* clip;
        float atMost;  // seconds
    };
    // The soundtrack's limit of 30 s goes with the 30 s run in the music test, which counts on
    // outlasting the clip to prove that it loops.
    for (const Clip& c : {Clip{audio->Soundtrack(), 30.0f}, Clip{audio->ButtonClick(), 0.5f},
                          Clip{audio->CoinArrival(), 1.0f}, Clip{audio->GoodReaction(), 1.5f},
                          Clip{audio->BadReaction(), 1.5f}}) {
        ASSERT_NE(c.clip, nullptr);
        SCOPED_TRACE(c.clip->Id());
        EXPECT_GT(c.clip->Length(), 0.04f);
        EXPECT_LE(c.clip->Length(), c.atMost);
    }
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(ShippedSoundTest, TappingPlayClicksOnTheSoundSource) {
    Engine::AudioSource& sound = *scene->FindObjectOfType<Audio::AudioSourceProvider>()->SoundSource();
    // The sound source has to stay silent before the tap, so that the first request found
    // afterwards can be put down to the tap.
    RunSeconds(1.5);
    EXPECT_TRUE(sound.Requests().empty());
    ASSERT_TRUE(events->TapPath(kPlay));
    ASSERT_FALSE(sound.Requests().empty());
    EXPECT_EQ(sound.Requests().front().clip, "Audio.Click");
    EXPECT_EQ(sound.Requests().front().kind, Engine::AudioSource::Request::Kind::PlayOneShot);
}

}  // namespace
