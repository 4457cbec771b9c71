/*
 * Drives an audio source through a test scene and checks what counts as playing, which requests it
 * records and what an installed backend is told. The fixture writes two short WAV files to a
 * folder of its own, makes it the content root and puts one source on a scene object; tests then
 * start the scene, send requests and let simulated time pass with RunSeconds. One test installs a
 * recording backend, while the others read the source's own state. The last test needs no scene:
 * it creates the types through the registry and binds their authored fields.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/FakeFields.h"
#include "support/WavFile.h"

namespace {

namespace fs = std::filesystem;
using Engine::AudioClip;
using Engine::AudioSource;
using Kind = AudioSource::Request::Kind;

// Writes each call as one line of text into a list the test owns, so that order and arguments can
// be compared in a single check. The list is held by pointer and has to outlive every call made to
// the backend.
struct FakeBackend : Engine::AudioBackend {
    std::vector<std::string>* calls;
    explicit FakeBackend(std::vector<std::string>& c) : calls(&c) {}
    void Play(AudioSource&, const AudioClip& clip) override { calls->push_back("play " + clip.Id()); }
    void PlayOneShot(AudioSource&, const AudioClip& clip, float scale) override {
        // std::to_string prints six decimals, so the first four characters keep two of them: 0.5
        // gives "0.500000" and then "0.50".
        calls->push_back("oneShot " + clip.Id() + " " + std::to_string(scale).substr(0, 4));
    }
    void Stop(AudioSource&) override { calls->push_back("stop"); }
    void VolumeChanged(AudioSource& source) override {
        calls->push_back("volume " + std::to_string(source.Volume()).substr(0, 4));
    }
    void Forget(AudioSource&) override { calls->push_back("forget"); }
};

// Clips of known lengths under a content folder of the test's own, and one source on a scene object.
class AudioSourceTest : public Testing::EngineTest {
  protected:
    AudioSourceTest() {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("wedding-audio-source-" + std::to_string(::getpid()));
        Testing::WriteToneWav(folder / "Audio" / "Sfx" / "Pop.wav", 0.25f);
        Testing::WriteToneWav(folder / "Audio" / "Theme.wav", 1.0f);
        Engine::ContentFiles::SetRoot(folder.string());
        pop.SetId("Pop");
        // Clip files are named relative to the Audio folder under the content root, so this one
        // resolves to Audio/Sfx/Pop.wav.
        pop.file = "Sfx/Pop.wav";
        theme.SetId("Theme");
        theme.file = "Theme.wav";
        source = &scene->CreateRoot("Music Source").AddComponent<AudioSource>();
        // A new source plays on awake by default; switched off here, starting the scene adds no
        // request of its own to those the tests count.
        source->SetPlayOnAwake(false);
    }
    // The backend and the content root are set through static calls and would otherwise carry over
    // into the next test of the process.
    ~AudioSourceTest() override {
        Engine::AudioBackend::Install(nullptr);
        Engine::ContentFiles::SetRoot({});
        fs::remove_all(folder);
    }

    fs::path folder;
    AudioClip pop, theme;
    // Points into the scene, which owns the component, so it dangles once a test resets the scene.
    AudioSource* source = nullptr;
};

// Theme lasts 1 second: at 0.95 s it still plays and at 1.05 s it has ended without a Stop. That
// natural end is not a request, which is why the list holds three entries: Play, Play and Stop.
TEST_F(AudioSourceTest, AClipPlaysForItsLengthOrUntilStoppedWhenLooping) {
    scene->Start();
    source->SetClip(&theme);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.95);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    // Ten times the clip's length, so only looping can keep it playing.
    RunSeconds(10);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(source->Requests().size(), 3u);
    EXPECT_EQ(source->Requests()[0].kind, Kind::Play);
    EXPECT_EQ(source->Requests()[0].clip, "Theme");
    EXPECT_EQ(source->Requests()[2].kind, Kind::Stop);
    EXPECT_TRUE(log.Empty());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopEndsThemToo) {
    scene->Start();
    source->PlayOneShot(&pop, 0.5f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), nullptr);  // a one-shot leaves the clip alone
    // Just past the 0.25 s that Pop lasts.
    RunSeconds(0.3);
    EXPECT_FALSE(source->IsPlaying());

    source->SetClip(&theme);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(&pop);
    // No time passes after the one-shot starts, so if Stop ended only the looping clip, Pop would
    // still count as playing.
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Requests()[0].kind, Kind::PlayOneShot);
    EXPECT_FLOAT_EQ(source->Requests()[0].volume, 0.5f);

    // A null clip costs one log line and starts nothing; the count of one also shows that the
    // steps above logged nothing.
    source->PlayOneShot(nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipDoesNotInterruptWhatPlays) {
    scene->Start();
    source->SetClip(&theme);
    source->SetLoop(true);
    source->Play();
    source->SetClip(&pop);
    // Longer than either clip, so the source can only be playing still because the looping Theme
    // was left running. Setting a clip is not a request either, hence the single entry.
    RunSeconds(2);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Requests().size(), 1u);
}

TEST_F(AudioSourceTest, PlayingNeedsTheSourceEnabledOnAnActiveObjectAndAClip) {
    scene->Start();
    source->Play();  // no clip
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(&theme);
    // With looping on, a Play wrongly accepted below would still be heard at the check instead of
    // running out.
    source->SetLoop(true);
    source->gameObject().SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->gameObject().SetActive(true);
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(&pop);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Requests().size(), 4u);  // every request is kept, played or not
}

// A component that plays a source while the scene wakes, before the source's own object woke (the music
// is started this way while services are registered).
struct StartsMusic : Engine::Component {
    // Has to be set before the scene starts, because Awake uses it without a check.
    AudioSource* source = nullptr;
    void Awake() override { source->Play(); }
};

TEST_F(AudioSourceTest, ASourceMayBePlayedBeforeItWokeAndSwitchingItOffStopsIt) {
    auto& starter = scene->CreateRoot("Entry").AddComponent<StartsMusic>();
    starter.source = source;
    // The starter must wake first: move the source's object after it.
    scene->AddRoot(scene->DetachRoot(source->gameObject()));
    source->SetClip(&theme);
    source->SetLoop(true);
    scene->Start();
    EXPECT_TRUE(source->IsPlaying());

    // Deactivating the object ends the sound for good: switching it on again does not resume the
    // loop.
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->gameObject().SetActive(true);
    EXPECT_FALSE(source->IsPlaying());  // not set to play on awake
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipEachTimeTheSourceIsEnabled) {
    source->SetClip(&theme);
    source->SetLoop(true);
    source->SetPlayOnAwake(true);
    scene->Start();
    EXPECT_TRUE(source->IsPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying());
    // One request for the scene start and one for the second enabling; the stop caused by
    // disabling is not recorded as a request.
    EXPECT_EQ(source->Requests().size(), 2u);
}

TEST_F(AudioSourceTest, TheBackendHearsWhatPlaysAndForgetsADestroyedSource) {
    std::vector<std::string> calls;
    Engine::AudioBackend::Install(std::make_unique<FakeBackend>(calls));
    scene->Start();
    source->SetClip(&theme);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(&pop, 0.5f);
    // The backend reads the volume back from the source, so it sees the clamped 1.00 and not 3.
    source->SetVolume(3.0f);  // clamped
    source->Stop();
    source->Stop();  // nothing plays: the backend is not bothered
    // Destroying the scene here makes the source send its "forget" while the calls list, a local
    // of this test, still exists.
    scene.reset();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"play Theme", "oneShot Pop 0.50", "volume 1.00", "stop", "forget"}));
}

TEST_F(AudioSourceTest, AClipOfUnknownOrMissingFileEndsAtOnceAndIsLoggedOnce) {
    AudioClip missing;
    missing.SetId("Missing");
    missing.file = "Nowhere.ogg";
    AudioClip escaping;
    escaping.SetId("Escaping");
    // Two steps up from the Audio folder lead out of the content root, so no path is given for
    // this clip.
    escaping.file = "../../secret.wav";
    scene->Start();
    for (AudioClip* clip : {&missing, &escaping}) {
        source->SetClip(clip);
        source->Play();
        // Each clip is played twice but may log one line only: four plays, two lines.
        source->Play();
        EXPECT_FALSE(source->IsPlaying());
    }
    EXPECT_EQ(escaping.FullPath(), "");
    EXPECT_EQ(pop.FullPath(), (folder / "Audio" / "Sfx" / "Pop.wav").string());
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].find("Missing"), std::string::npos);
    EXPECT_NE(log.Lines()[1].find("../../secret.wav"), std::string::npos);
}

TEST(AudioContent, TypesAreRegisteredAndBindTheirAuthoredFields) {
    auto asset = Engine::TypeRegistry<Engine::Asset>::Create("AudioClip");
    ASSERT_NE(dynamic_cast<AudioClip*>(asset.get()), nullptr);
    Testing::FakeFields clipFields;
    clipFields.values["file"] = std::string("Music/Theme.ogg");
    asset->Fields(clipFields);
    EXPECT_EQ(static_cast<AudioClip&>(*asset).file, "Music/Theme.ogg");

    auto component = Engine::TypeRegistry<Engine::Component>::Create("AudioSource");
    auto* source = dynamic_cast<AudioSource*>(component.get());
    ASSERT_NE(source, nullptr);
    // Defaults are checked before binding, and each value authored below differs from its default,
    // so a field that was not bound would show.
    EXPECT_EQ(source->Volume(), 1.0f);
    EXPECT_FALSE(source->Loop());
    EXPECT_TRUE(source->PlayOnAwake());
    Testing::FakeFields fields;
    fields.values = {{"volume", 0.25f}, {"loop", true}, {"playOnAwake", false}};
    fields.assets["clip"] = asset.get();
    source->Fields(fields);
    EXPECT_EQ(source->Clip(), asset.get());
    EXPECT_EQ(source->Volume(), 0.25f);
    EXPECT_TRUE(source->Loop());
    EXPECT_FALSE(source->PlayOnAwake());
}

}  // namespace
