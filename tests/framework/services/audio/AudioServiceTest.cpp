/*
 * Checks how music and sound effects follow their stored switches, from start-up through switch
 * changes to the reset of the service. The base fixture builds an audio object with two child
 * sources, and the tests flip switches, call the players or raise static game events. They then
 * read IsPlaying and the list of requests that each source records. A second fixture adds a
 * configuration of named clips, so that clicks, coin arrivals and reactions reach the sound source
 * through the service.
 */
#include "framework/services/audio/AudioService.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "framework/services/audio/AudioSourceProvider.h"
#include "framework/services/collectables/CollectableVisualPart.h"
#include "framework/services/saving/AudioOptionsKeeper.h"
#include "framework/services/saving/BaseDataSaver.h"
#include "framework/services/static_data/AudioDataConfig.h"
#include "game/characters/reactions/CharacterReactionData.h"
#include "game/outcomes/Outcome.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"

namespace {

using namespace Quillon::Services;
using Engine::AudioClip;
using Engine::AudioSource;
using Kind = AudioSource::Request::Kind;

// The scene's audio object with its two sources (looping, not playing by themselves), the switches over
// the memory-only preference store, and the service built once the scene has wired its provider.
class AudioServiceTest : public Testing::EngineTest {
  protected:
    AudioServiceTest() {
        theme.SetId("Theme");
        other.SetId("Other");
        pop.SetId("Pop");
        auto& audio = scene->CreateRoot("Audio");
        provider = &audio.AddComponent<Audio::AudioSourceProvider>();
        music = &makeSource(audio, "Music Source");
        sound = &makeSource(audio, "Sound Source");
    }

    static AudioSource& makeSource(Engine::GameObject& parent, const char* name) {
        auto& source = parent.CreateChild(name).AddComponent<AudioSource>();
        // With play-on-awake off, a start seen in a test comes from the music player and not from
        // the scene.
        source.SetPlayOnAwake(false);
        source.SetLoop(true);
        return source;
    }

    // A test that wants music from the beginning must set the source's clip before this call,
    // because the service starts the music while it is being built. The null argument is the clip
    // configuration, which only SoundCuesTest supplies.
    Audio::AudioService& Start() {
        scene->Start();
        service.emplace(provider, keeper, nullptr);
        return *service;
    }

    AudioClip theme, other, pop;
    Audio::AudioSourceProvider* provider = nullptr;
    AudioSource* music = nullptr;
    AudioSource* sound = nullptr;
    Savings::BaseDataSaver saver;
    Savings::AudioOptionsKeeper keeper{saver};
    // Declared after the keeper so that it is destroyed before it; the keeper in turn follows the
    // saver it is built from. The optional lets a test delay the build until the scene has
    // started.
    std::optional<Audio::AudioService> service;
};

TEST_F(AudioServiceTest, TheProviderFindsBothSourcesByName) {
    Start();
    EXPECT_EQ(provider->MusicSource(), music);
    EXPECT_EQ(provider->SoundSource(), sound);
    EXPECT_TRUE(log.Empty());
}

TEST_F(AudioServiceTest, AtStartUpTheMusicPlaysItsClipOnlyWhenItsSwitchIsOn) {
    struct Case {
        const char* name;
        std::optional<int> stored;  // the "Music" int in the store; none: nothing stored
        bool hasClip;
        bool playing;
    };
    // A missing value counts as on, while a stored one must be 1, so 2 is as silent as 0. Without
    // a clip nothing starts even though the switch is on.
    const Case cases[] = {
        {"nothing stored", std::nullopt, true, true},
        {"stored 1", 1, true, true},
        {"stored 0", 0, true, false},
        {"stored 2 reads off", 2, true, false},
        {"no clip", std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store carries over from case to case. Left alone, the no-clip case would read the 2
        // stored before it and stay silent for the wrong reason.
        Engine::Preferences::DeleteAll();
        if (c.stored) Engine::Preferences::SetInt("Music", *c.stored);
        AudioSource& source = scene->CreateRoot(c.name).AddComponent<AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetLoop(true);
        if (c.hasClip) source.SetClip(&theme);
        // The keeper was built before this case stored its value, so the switch has to reflect the
        // store as it is now and not as it was at construction.
        Audio::MusicPlayer player(&source, keeper.Music());
        EXPECT_EQ(source.IsPlaying(), c.playing);
        player.Reset();
    }
}

TEST_F(AudioServiceTest, TheMusicFollowsItsSwitchUntilTheServiceIsReset) {
    music->SetClip(&theme);
    Start();
    ASSERT_TRUE(music->IsPlaying());

    keeper.Music().SetIsOn(false);
    EXPECT_FALSE(music->IsPlaying());
    keeper.Music().SetIsOn(true);
    EXPECT_TRUE(music->IsPlaying());
    // Switching on while it plays does not restart it.
    keeper.Music().SetIsOn(true);
    int plays = 0;
    for (auto& request : music->Requests()) plays += request.kind == Kind::Play;
    // One start at start-up and one when the switch came back on make 2; the repeated switching on
    // adds none.
    EXPECT_EQ(plays, 2);

    // Reset cuts the link to the switches but leaves the source alone, so the music keeps playing
    // when its switch goes off afterwards.
    service->Reset();
    keeper.Music().SetIsOn(false);
    EXPECT_TRUE(music->IsPlaying());
    keeper.Sound().SetIsOn(false);
    service->SoundEffectPlayer().TryPlay(&pop);  // the sound player no longer heard the switch go off
    EXPECT_EQ(sound->Requests().size(), 1u);
}

TEST_F(AudioServiceTest, TryPlaySetsTheSoundtrackButStartsItOnlyWhenTheSourceIsSilent) {
    auto& audio = Start();
    ASSERT_FALSE(music->IsPlaying());  // no authored clip

    audio.MusicPlayer().TryPlay(&theme);
    EXPECT_EQ(music->Clip(), &theme);
    EXPECT_TRUE(music->IsPlaying());

    audio.MusicPlayer().TryPlay(&other);
    EXPECT_EQ(music->Clip(), &other);
    ASSERT_EQ(music->Requests().size(), 1u);  // still the first start
    // A request keeps the id of the clip it was made with, so a lone entry that still says Theme
    // shows that the second TryPlay only swapped the clip.
    EXPECT_EQ(music->Requests()[0].clip, "Theme");

    audio.MusicPlayer().Stop();
    EXPECT_FALSE(music->IsPlaying());
    // The source is silent at this point, so a null clip gets past the "already playing" condition
    // and must still start nothing.
    audio.MusicPlayer().TryPlay(nullptr);
    EXPECT_FALSE(music->IsPlaying());

    keeper.Music().SetIsOn(false);
    audio.MusicPlayer().TryPlay(&theme);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioServiceTest, SoundEffectsPlayOnceOverTheSourceOnlyWhileTheirSwitchIsOn) {
    auto& audio = Start();
    audio.SoundEffectPlayer().TryPlay(&pop);
    audio.SoundEffectPlayer().TryPlay(&pop);
    audio.SoundEffectPlayer().TryPlay(nullptr);
    // Three calls give two requests: the repeated clip gets a one-shot of its own and the null
    // clip is dropped.
    ASSERT_EQ(sound->Requests().size(), 2u);
    EXPECT_EQ(sound->Requests()[1].kind, Kind::PlayOneShot);
    EXPECT_EQ(sound->Requests()[1].clip, "Pop");

    keeper.Sound().SetIsOn(false);
    audio.SoundEffectPlayer().TryPlay(&pop);
    EXPECT_EQ(sound->Requests().size(), 2u);
    EXPECT_TRUE(music->Requests().empty());  // the music has nothing to do with it
}

TEST_F(AudioServiceTest, WithoutAProviderNothingPlaysAndNothingBreaks) {
    Audio::AudioService bare(nullptr, keeper, nullptr);
    bare.MusicPlayer().TryPlay(&theme);
    bare.SoundEffectPlayer().TryPlay(&pop);
    // Switch changes normally stop and start the music, so flipping the switch also exercises that
    // reaction with no source behind it.
    keeper.Music().SetIsOn(false);
    keeper.Music().SetIsOn(true);
    bare.Reset();
    EXPECT_TRUE(log.Empty());
}

// The cues of play over a configuration that names a clip for each: clicks, coins, and reactions.
class SoundCuesTest : public AudioServiceTest {
  protected:
    // Starts the scene and builds the service itself, because the cues need the configuration.
    // Calling Start() in these tests would replace the service with one that has no clips to play.
    SoundCuesTest() {
        click.SetId("Click");
        coin.SetId("Coin");
        cheer.SetId("Cheer");
        groan.SetId("Groan");
        // The map turns each name in the JSON into the address of a member clip. The ids set above
        // are what Played() later reports.
        Testing::ReadAuthored(config,
                              R"({"ButtonClick": "Click", "CoinArrival": "Coin", "GoodReaction": "Cheer",
                                  "BadReaction": "Groan"})",
                              {{"Click", &click}, {"Coin", &coin}, {"Cheer", &cheer}, {"Groan", &groan}});
        scene->Start();
        service.emplace(provider, keeper, &config);
    }

    static Gameplay::Characters::Reactions::CharacterReactionData Reaction(const char* type) {
        Gameplay::Characters::Reactions::CharacterReactionData data;
        Testing::ReadAuthored(data, std::string(R"({"ReactionType": ")") + type + R"("})");
        return data;
    }

    std::vector<std::string> Played() {
        std::vector<std::string> clips;
        for (const auto& request : sound->Requests()) clips.push_back(request.clip);
        return clips;
    }

    AudioClip click, coin, cheer, groan;
    StaticData::AudioDataConfig config;
};

TEST_F(SoundCuesTest, ClicksCoinsAndReactionsPlayTheirClipsOnTheSoundSource) {
    Engine::Button& button = scene->CreateRoot("Button").AddComponent<Engine::Button>();
    Engine::Button::OnAnyClick.Invoke(button);
    Collectables::CollectableVisualPart::OnAnyShareDelivered.Invoke();
    Gameplay::Outcomes::Outcome::OnReaction.Invoke(Reaction("Applause"));
    Gameplay::Outcomes::Outcome::OnReaction.Invoke(Reaction("Angry"));
    Gameplay::Outcomes::Outcome::OnReaction.Invoke(Reaction("None"));
    // Five events give four clips: Applause counts as a good reaction, Angry as a bad one, and
    // None plays nothing.
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click", "Coin", "Cheer", "Groan"}));
    EXPECT_TRUE(music->Requests().empty());
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(SoundCuesTest, TheCuesFollowTheSoundSwitchAndStopWithTheService) {
    keeper.Sound().SetIsOn(false);
    Collectables::CollectableVisualPart::OnAnyShareDelivered.Invoke();
    EXPECT_TRUE(Played().empty());
    keeper.Sound().SetIsOn(true);
    Collectables::CollectableVisualPart::OnAnyShareDelivered.Invoke();
    // The delivery raised while the switch was off is dropped and not held back, so only the
    // second one shows up.
    EXPECT_EQ(Played().size(), 1u);

    service->Reset();
    // These events are static and outlive the service, so a listener left behind could be called
    // by a later test after its service is gone.
    EXPECT_TRUE(Engine::Button::OnAnyClick.Empty());
    EXPECT_TRUE(Collectables::CollectableVisualPart::OnAnyShareDelivered.Empty());
    EXPECT_TRUE(Gameplay::Outcomes::Outcome::OnReaction.Empty());
    service.reset();  // gone for good: nothing is left listening
    EXPECT_TRUE(Gameplay::Outcomes::Outcome::OnReaction.Empty());
}

}  // namespace
