#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/CaseName.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

// Shipped content with a FIFO in place of one of its files: a reader that opened it would wait forever
// for a writer. The game refuses it at once with one line naming the file, and plays on without it.
struct FifoCase {
    const char* name;
    const char* file;  // under the content folder
    const char* line;  // the line that names it; {path} is the file's full path
};
void PrintTo(const FifoCase& c, std::ostream* os) {
    *os << c.name;
}

class FifoInContent : public ::testing::TestWithParam<FifoCase> {};

TEST_P(FifoInContent, IsRefusedInOneLineAndTheRunEndsOnTime) {
    Testing::TempDir dir;
    const std::string content = dir.File("content");
    Testing::CopyShippedContent(content);
    const std::string path = content + "/" + GetParam().file;
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);

    const auto started = std::chrono::steady_clock::now();
    // Killed after a minute at the latest: a run that blocked would otherwise hold the suite. A run that
    // did not block ends well before the kill, even under the sanitizers on a busy machine (39 s seen).
    const auto run =
        Testing::RunGameKilledAfter({"--headless", "--autoplay", "--seed", "1", "--seconds", "20",
                                     "--content", content, "--prefs", dir.File("prefs.json")},
                                    60000);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(55));
    EXPECT_EQ(run.status, 0) << run.errors;
    std::string line = GetParam().line;
    line.replace(line.find("{path}"), 6, path);
    EXPECT_EQ(run.errors, line + "\n");
}

INSTANTIATE_TEST_SUITE_P(Files, FifoInContent,
                         ::testing::Values(FifoCase{
                             "Sound", "Audio/Sounds/Click.wav",
                             "Audio clip Audio.Click: cannot read the file {path} (it is "
                             "not a regular file)"}),
                         Testing::CaseName{});

// A --levels run that stops at its cap of game time has not played what it was asked: it says so and
// exits non-zero (nobody taps the start popup here, so no level ever ends).
TEST(LevelsCap, ARunStoppedAtItsCapExitsNonZeroWithItsLine) {
    Testing::TempDir dir;
    const auto run = Testing::RunGame({"--headless", "--levels", "1", "--prefs", dir.File("prefs.json")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "The run stopped at its cap of 900 s of game time with 0 of 1 levels ended\n");
}

}  // namespace
