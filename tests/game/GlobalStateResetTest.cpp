#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/content/Resources.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/services/collectables/CollectableVisualPart.h"
#include "game/characters/CharacterMovementPointProvider.h"
#include "game/characters/NameProvider.h"
#include "game/outcomes/Outcome.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"

namespace {

using Gameplay::Characters::CharacterMovementPointProvider;
using Gameplay::Characters::CharacterName;
using Gameplay::Characters::NameProvider;
using Gameplay::Outcomes::Outcome;

// The next test's fixture, built while this one still runs: what the fixture's reset leaves is what the
// next test starts from.
struct NextTest : Testing::EngineTest {
    void TestBody() override {}
};

// A silent audio backend, so that one is installed to be dropped.
struct QuietAudio : Engine::AudioBackend {
    void Play(Engine::AudioSource&, const Engine::AudioClip&) override {}
    void PlayOneShot(Engine::AudioSource&, const Engine::AudioClip&, float) override {}
    void Stop(Engine::AudioSource&) override {}
    void VolumeChanged(Engine::AudioSource&) override {}
    void Forget(Engine::AudioSource&) override {}
};

// Leaves every kind of process-wide state behind, engine and game alike, then shows that the next test's
// fixture finds none of it: not the names, not the roaming points, not the outcome subscribers, not the
// content, the clocks, the tweens, the screen listeners, the trace listeners or the audio backend.
TEST(GlobalStateReset, TheNextTestSeesNothingThePreviousOneLeft) {
    auto previous = std::make_unique<NextTest>();
    NameProvider names;
    Testing::ReadAuthored(names,
                          R"({"nameDictionary": [{"CharacterName": "Granny", "names": ["Mildred"]}]})");
    names.Generate();
    ASSERT_EQ(NameProvider::GetName(CharacterName::Granny), "Mildred");
    Engine::GameObject point("Point");
    CharacterMovementPointProvider::SetupPoints({&point.transform()});
    int outcomeHeard = 0;
    Outcome::OnStarted.Add([&outcomeHeard] { ++outcomeHeard; });
    Outcome::OnCompleted.Add([&outcomeHeard] { ++outcomeHeard; });
    int screenHeard = 0;
    Engine::Screen::OnChanged.Add([&screenHeard] { ++screenHeard; });
    int cueHeard = 0;
    Engine::Button::OnAnyClick.Add([&cueHeard](Engine::Button&) { ++cueHeard; });
    Quillon::Services::Collectables::CollectableVisualPart::OnAnyShareDelivered.Add(
        [&cueHeard] { ++cueHeard; });
    int traceHeard = 0;
    Engine::Trace::AddListener(
        [&traceHeard](const std::string&, const Engine::Trace::Fields&) { ++traceHeard; });
    Engine::Resources::SetContentRoot(WEDDING_SOURCE_CONTENT_DIR);
    Engine::AudioBackend::Install(std::make_unique<QuietAudio>());
    float value = 0.0f;
    Engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 5.0f);
    Engine::Time::BeginFrame(2.0f);
    Engine::Screen::Set(1280, 720, 160.0f);
    ASSERT_EQ(screenHeard, 1);
    previous.reset();

    NextTest next;
    EXPECT_EQ(NameProvider::GetName(CharacterName::Granny), "");
    EXPECT_FALSE(CharacterMovementPointProvider::HasPoints());
    Outcome::OnStarted.Invoke();
    Outcome::OnCompleted.Invoke();
    EXPECT_EQ(outcomeHeard, 0);
    Engine::Screen::Set(720, 1280, 320.0f);
    EXPECT_EQ(screenHeard, 1);
    Engine::GameObject buttonObject("Button");
    Engine::Button::OnAnyClick.Invoke(buttonObject.AddComponent<Engine::Button>());
    Quillon::Services::Collectables::CollectableVisualPart::OnAnyShareDelivered.Invoke();
    EXPECT_EQ(cueHeard, 0);
    Engine::Trace::Record("probe", {});
    EXPECT_EQ(traceHeard, 0);
    EXPECT_EQ(Engine::Resources::ContentRoot(), "");
    EXPECT_EQ(Engine::Resources::Assets().FindResource("GameStaticDataService"), nullptr);
    EXPECT_EQ(Engine::AudioBackend::Current(), nullptr);
    EXPECT_EQ(Engine::TweenEngine::Instance().ActiveCount(), 0u);
    EXPECT_EQ(Engine::Time::time(), 0.0);
    EXPECT_EQ(Engine::Screen::width(), 720);
}

}  // namespace
