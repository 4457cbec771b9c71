#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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
#include "game/user_interface/event_popup/OutcomeDisplay.h"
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
    Gameplay::UserInterface::OutcomeDisplay::OnWentNegative.Add([&outcomeHeard] { ++outcomeHeard; });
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
    Gameplay::UserInterface::OutcomeDisplay::OnWentNegative.Invoke();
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

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A class-wide event outlives every object of its class, so it keeps its listeners from one game to the
// next unless a reset clears it: the engine's own reset, or one its owner adds from its own file. Every
// such event declared anywhere in the sources must be cleared by one, named with its class.
TEST(GlobalStateReset, EveryClassWideEventInTheSourcesIsClearedByAReset) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(WEDDING_SOURCE_CONTENT_DIR).parent_path();
    const std::regex declaration(R"(\bstatic\s+(?:Engine::)?Event<[^;{}()]*>\s+(\w+)\s*;)");
    const std::regex owner(R"((?:^|\n)[ \t]*(?:class|struct)\s+(\w+)(?:\s+final)?\s*[:{])");
    std::vector<std::string> events;
    std::string resets;
    for (const char* layer : {"engine", "framework", "game", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp") continue;
            const std::string text = readWhole(entry.path());
            if (text.find("ENGINE_REGISTER_GLOBAL_RESET(") != std::string::npos ||
                entry.path().filename() == "GlobalState.cpp")
                resets += text;
            if (text.find("Event<") == std::string::npos) continue;
            for (auto it = std::sregex_iterator(text.begin(), text.end(), declaration);
                 it != std::sregex_iterator(); ++it) {
                // The class is the last one opened before the declaration.
                const std::string before = text.substr(0, static_cast<std::size_t>(it->position()));
                std::string cls;
                for (auto c = std::sregex_iterator(before.begin(), before.end(), owner);
                     c != std::sregex_iterator(); ++c)
                    cls = (*c)[1];
                events.push_back(cls + "::" + (*it)[1].str());
            }
        }
    }
    ASSERT_GE(events.size(), 5u) << "the declarations are no longer recognised";
    for (const std::string& event : events)
        EXPECT_TRUE(std::regex_search(resets, std::regex("\\b" + event + R"(\.Clear\(\))")))
            << event << " is class-wide but no reset clears it";
}

}  // namespace
