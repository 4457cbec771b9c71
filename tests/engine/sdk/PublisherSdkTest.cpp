#include "engine/sdk/PublisherSdk.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "support/EngineTest.h"

namespace {

using Engine::PublisherSdk;

// Reduces the record to the call names, in the order they were made, so a whole sequence can be
// compared at once.
std::vector<std::string> callNames() {
    std::vector<std::string> names;
    for (const auto& c : PublisherSdk::Calls()) names.push_back(c.call);
    return names;
}

using PublisherSdkTest = Testing::EngineTest;

TEST_F(PublisherSdkTest, ReadyArrivesFromTheFrameLoopAfterTheDefaultDelayAndOnlyOnce) {
    std::vector<std::string> heard;
    PublisherSdk::AddReadyListener([&] { heard.push_back("first"); });
    PublisherSdk::AddReadyListener([&] { heard.push_back("second"); });
    PublisherSdk::Initialize();
    EXPECT_TRUE(heard.empty());  // never inside Initialize
    EXPECT_TRUE(PublisherSdk::IsInitialized());

    // The default delay is half a second, or 30 frames: after 29 nothing may have been heard, and
    // the next frame reports.
    RunFrames(29);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(PublisherSdk::IsReady());
    RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(PublisherSdk::IsReady());
    EXPECT_NEAR(PublisherSdk::Calls().back().time, 0.5, 1e-6);

    PublisherSdk::Initialize();  // recorded, but the SDK is ready already
    RunSeconds(2);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(callNames(), (std::vector<std::string>{"initialize", "ready", "initialize"}));
}

TEST_F(PublisherSdkTest, TheReadyDelayIsCountedInFramesFromInitialize) {
    struct Case {
        float delay;
        int framesUntilReady;
    };
    // The delay in seconds times 60 gives the frame: 0.1 s is frame 6 and 2 s is frame 120. A zero
    // delay still takes one frame, because the report comes from the frame loop and not from
    // Initialize.
    for (const Case c : {Case{0.0f, 1}, Case{1.0f / 60.0f, 1}, Case{0.1f, 6}, Case{2.0f, 120}}) {
        // Each case starts over, as the previous one has already reached ready.
        PublisherSdk::Reset();
        PublisherSdk::SetReadyDelay(c.delay);
        int frames = 0;
        bool ready = false;
        PublisherSdk::AddReadyListener([&] { ready = true; });
        RunFrames(10);  // frames before Initialize count for nothing
        PublisherSdk::Initialize();
        // The cap ends the loop if ready never arrives, and the comparison below then fails with
        // 1000 frames.
        while (!ready && frames < 1000) {
            RunFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesUntilReady) << "delay " << c.delay;
    }
}

TEST_F(PublisherSdkTest, WithoutInitializeNothingIsReported) {
    bool ready = false;
    PublisherSdk::AddReadyListener([&] { ready = true; });
    // Far longer than the default delay, so the silence is due to the absent Initialize and not to
    // a short wait.
    RunSeconds(5);
    EXPECT_FALSE(ready);
    EXPECT_TRUE(PublisherSdk::Calls().empty());
}

TEST_F(PublisherSdkTest, ListenersAddedDuringTheReportWaitForTheNextOne) {
    std::vector<std::string> heard;
    // The listener adds another one each time it runs. The first report calls only outer; the
    // second calls outer and the inner added the first time, while the inner added during that
    // second report waits again. Hence one inner after two reports.
    PublisherSdk::AddReadyListener([&] {
        heard.push_back("outer");
        PublisherSdk::AddReadyListener([&] { heard.push_back("inner"); });
    });
    PublisherSdk::SetReadyDelay(0);
    PublisherSdk::Initialize();
    RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"outer"}));
    PublisherSdk::ReportReadyAgain();
    EXPECT_EQ(heard, (std::vector<std::string>{"outer", "outer", "inner"}));
    EXPECT_EQ(callNames(), (std::vector<std::string>{"initialize", "ready", "ready"}));
}

TEST_F(PublisherSdkTest, LevelNoticesAreRecordedTracedAndCallBackAtOnce) {
    namespace fs = std::filesystem;
    const fs::path traceFile =
        fs::temp_directory_path() / ("wedding-sdk-trace-" + std::to_string(::getpid()));
    ASSERT_TRUE(Engine::Trace::Open(traceFile.string()));
    int callbacks = 0;
    PublisherSdk::Initialize();
    PublisherSdk::LevelStarted(0, 3, {}, "");
    PublisherSdk::LevelCompleted(
        0, 3, [&] { ++callbacks; }, "done");
    // The level does not fit in 32 bits, so it checks that neither the record nor the trace
    // narrows it.
    PublisherSdk::LevelFailed(1, 5000000000LL, {}, "");
    // Long enough for ready to arrive, which becomes the fifth call, after the level notices made
    // before the delay ran out.
    RunSeconds(1);
    // The trace is closed before it is read back, so that all its lines are in the file.
    Engine::Trace::Close();

    const auto& calls = PublisherSdk::Calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[1].call, "levelStarted");
    EXPECT_EQ(calls[1].level, 3);
    EXPECT_EQ(calls[2].call, "levelCompleted");
    EXPECT_EQ(calls[2].customText, "done");
    EXPECT_EQ(calls[3].call, "levelFailed");
    EXPECT_EQ(calls[3].levelType, 1);
    EXPECT_EQ(calls[3].level, 5000000000LL);
    EXPECT_EQ(callbacks, 1);

    std::ifstream in(traceFile);
    std::vector<nlohmann::json> lines;
    // The trace holds one JSON object per line, so each line is parsed on its own.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    fs::remove(traceFile);
    ASSERT_EQ(lines.size(), 5u);
    const std::vector<std::string> expected{"initialize", "levelStarted", "levelCompleted", "levelFailed",
                                            "ready"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["kind"], "sdk");
        EXPECT_EQ(lines[i]["call"], expected[i]);
    }
    // Calls that have no level leave the key out rather than writing a zero, which could be
    // mistaken for a level.
    EXPECT_FALSE(lines[0].contains("level"));
    EXPECT_EQ(lines[1]["level"], 3);
    EXPECT_EQ(lines[3]["level"], 5000000000LL);
    EXPECT_NEAR(lines[4]["t"].get<double>(), 0.5, 1e-3);
}

}  // namespace
