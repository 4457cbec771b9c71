#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentFiles.h"
#include "engine/window/MixerAudio.h"
#include "support/EngineTest.h"
#include "support/WavFile.h"

namespace {

namespace fs = std::filesystem;

// The mixer on whatever device opens (SDL's dummy driver on a machine without sound), installed as the
// audio backend, with a short clip and a long one under a content folder of the test's own.
class MixerAudioTest : public Testing::EngineTest {
  protected:
    MixerAudioTest() : m_root(fs::temp_directory_path() / ("mixer-" + std::to_string(::getpid()))) {
        Testing::WriteToneWav(m_root / "Audio" / "Blip.wav", 0.05f);
        Testing::WriteToneWav(m_root / "Audio" / "Music" / "Theme.wav", 2.0f);
        Engine::ContentFiles::SetRoot(m_root.string());
        blip.SetId("Blip");
        blip.file = "Blip.wav";
        theme.SetId("Theme");
        theme.file = "Music/Theme.wav";
        auto opened = Engine::MixerAudio::Open();
        mixer = opened.get();
        Engine::AudioBackend::Install(std::move(opened));
        auto& root = scene->CreateRoot("Audio");
        music = &root.CreateChild("Music").AddComponent<Engine::AudioSource>();
        effects = &root.CreateChild("Effects").AddComponent<Engine::AudioSource>();
        for (auto* source : {music, effects}) source->SetPlayOnAwake(false);
        scene->Start();
    }
    ~MixerAudioTest() override {
        scene.reset();  // sources forget themselves while the backend still exists
        Engine::AudioBackend::Install(nullptr);
        Engine::ContentFiles::SetRoot({});
        fs::remove_all(m_root);
    }

    // Waits, in real time, until the source's sounds come to `count` (at most one second).
    bool waitForSounding(const Engine::AudioSource& source, int count) {
        for (int i = 0; i < 100 && mixer->Sounding(source) != count; ++i) SDL_Delay(10);
        return mixer->Sounding(source) == count;
    }

    Engine::AudioClip blip;
    Engine::AudioClip theme;
    Engine::MixerAudio* mixer = nullptr;
    Engine::AudioSource* music = nullptr;
    Engine::AudioSource* effects = nullptr;

  private:
    fs::path m_root;
};

TEST_F(MixerAudioTest, SourcesPlayTheirClipAndOneShotsAndStopOnlyTheirOwn) {
    ASSERT_NE(mixer, nullptr) << (log.Lines().empty() ? "" : log.Lines().back());
    EXPECT_FALSE(mixer->Driver().empty());

    music->SetClip(&theme);
    music->SetLoop(true);
    music->Play();
    effects->SetClip(&theme);
    effects->Play();  // the same clip on another source
    effects->PlayOneShot(&theme, 0.5f);
    EXPECT_EQ(mixer->Sounding(*music), 1);
    EXPECT_EQ(mixer->Sounding(*effects), 2);

    // Playing again replaces the source's clip, not its one-shots.
    effects->Play();
    EXPECT_EQ(mixer->Sounding(*effects), 2);

    effects->Stop();
    EXPECT_EQ(mixer->Sounding(*effects), 0);
    EXPECT_EQ(mixer->Sounding(*music), 1) << "stopping one source leaves the other playing";

    music->SetVolume(0.25f);
    EXPECT_EQ(mixer->Sounding(*music), 1);
    music->gameObject().SetActive(false);  // a disabled source stops
    EXPECT_EQ(mixer->Sounding(*music), 0);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(MixerAudioTest, AShortSoundEndsByItselfAndALoopingOneGoesOn) {
    ASSERT_NE(mixer, nullptr);
    effects->PlayOneShot(&blip);
    music->SetClip(&blip);
    music->SetLoop(true);
    music->Play();
    EXPECT_TRUE(waitForSounding(*effects, 0)) << "a 50 ms one-shot is over within a second";
    EXPECT_EQ(mixer->Sounding(*music), 1);
}

TEST_F(MixerAudioTest, AClipThatCannotBeReadIsReportedOnceAndStaysSilent) {
    ASSERT_NE(mixer, nullptr);
    Engine::AudioClip missing;
    missing.SetId("Missing");
    missing.file = "Nowhere.ogg";
    effects->PlayOneShot(&missing);
    effects->PlayOneShot(&missing);
    EXPECT_EQ(mixer->Sounding(*effects), 0);
    std::vector<std::string> ours;
    for (const auto& line : log.Lines())
        if (line.find("Cannot read the sound") != std::string::npos) ours.push_back(line);
    ASSERT_EQ(ours.size(), 1u);
    EXPECT_NE(ours[0].find("Nowhere.ogg"), std::string::npos);
}

}  // namespace
