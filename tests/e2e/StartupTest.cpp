/*
 * Starts the game as a headless child process for three game seconds and judges it from outside,
 * by exit status, error output and the trace file it leaves. One run uses the shipped content as
 * it is, the other a copy with one asset removed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameProcess.h"

namespace {

using Testing::Lines;

TEST(Startup, InitialisesThePublisherSdkAndWaitsForItsReadyReportWithNothingLogged) {
    Testing::TempDir dir;
    auto run = Testing::RunGame({"--headless", "--seconds", "3", "--prefs", dir.File("prefs.json"), "--trace",
                                 dir.File("trace.jsonl")});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    auto trace = Testing::ReadTrace(dir.File("trace.jsonl"));
    auto sdk = Lines(trace, "sdk");
    // Stops the test here if entries are missing, since the next lines index the first two.
    ASSERT_GE(sdk.size(), 2u);
    EXPECT_EQ(sdk[0].Get("call"), "initialize");
    EXPECT_EQ(sdk[1].Get("call"), "ready");
    EXPECT_LT(sdk[0].t, sdk[1].t);
    EXPECT_TRUE(Lines(trace, "log").empty());
}

TEST(Startup, WithoutTheRootConfigurationAssetExitsNonZeroWithItsOneLine) {
    Testing::TempDir dir;
    const std::string content = dir.File("content");
    // The asset is deleted from a copy in the temporary folder, so the shipped content stays whole
    // for other tests.
    Testing::CopyShippedContent(content);
    std::filesystem::remove(content + "/Resources/GameStaticDataService.json");
    auto run = Testing::RunGame({"--headless", "--seconds", "3", "--content", content, "--prefs",
                                 dir.File("prefs.json"), "--trace", dir.File("trace.jsonl")});
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.errors, "Game Static data service wasn't found!\n");
    auto trace = Testing::ReadTrace(dir.File("trace.jsonl"));
    // The run gave up before any call to the SDK was traced.
    EXPECT_TRUE(Lines(trace, "sdk").empty());
}

}  // namespace
