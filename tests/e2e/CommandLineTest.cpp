#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/GameProcess.h"

namespace {

// A command line that cannot make the run it asks for, and the one line the game answers it with.
struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string line;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedCommandLine : public ::testing::TestWithParam<RefusedCase> {};

// Each is refused before anything runs: no trace, no preference file.
TEST_P(RefusedCommandLine, ExitsNonZeroWithOneLineAndRunsNothing) {
    Testing::TempDir dir;
    std::ofstream(dir.File("bad-taps.txt")) << "1 Canvas/Play\nsoon Canvas/Play\n";
    std::vector<std::string> arguments = {"--headless", "--prefs", dir.File("prefs.json"), "--trace",
                                          dir.File("trace.jsonl")};
    for (std::string argument : GetParam().arguments) {
        if (auto at = argument.find("{dir}"); at != std::string::npos) argument.replace(at, 5, dir.Path());
        arguments.push_back(argument);
    }
    std::string expected = GetParam().line;
    if (auto at = expected.find("{dir}"); at != std::string::npos) expected.replace(at, 5, dir.Path());

    const auto run = Testing::RunGame(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, expected + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("trace.jsonl")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.json")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLine,
    ::testing::Values(
        RefusedCase{"NegativeLevels", {"--levels", "-1"}, "--levels wants a value of 0 or more, not -1"},
        RefusedCase{
            "NegativeLevelsWithEquals", {"--levels=-3"}, "--levels wants a value of 0 or more, not -3"},
        RefusedCase{"NegativeFrames", {"--frames", "-10"}, "--frames wants a value of 0 or more, not -10"},
        RefusedCase{
            "NegativeSeconds", {"--seconds", "-0.5"}, "--seconds wants a value of 0 or more, not -0.5"},
        RefusedCase{
            "SecondsNotANumber", {"--seconds", "nan"}, "--seconds wants a value of 0 or more, not nan"},
        RefusedCase{"NegativeTapTime",
                    {"--tap", "Canvas/Play", "--at", "1", "--tap", "Canvas/Play", "--at", "-2"},
                    "--at wants a value of 0 or more, not -2"},
        RefusedCase{"NegativeScreenshotTime",
                    {"--screenshot", "{dir}/shot.png", "--at", "-1"},
                    "--at wants a value of 0 or more, not -1"},
        RefusedCase{"MissingTapScript",
                    {"--seconds", "1", "--tap-script", "{dir}/none.txt"},
                    "Tap script {dir}/none.txt cannot be read"},
        RefusedCase{"MalformedTapScript",
                    {"--seconds", "1", "--tap-script", "{dir}/bad-taps.txt"},
                    "Tap script {dir}/bad-taps.txt:2: expected 'SECONDS PATH'"},
        RefusedCase{"MissingContentFolder",
                    {"--seconds", "1", "--content", "{dir}/none"},
                    "--content: there is no folder {dir}/none"},
        RefusedCase{"UnknownAutoplayPolicy",
                    {"--autoplay", "generous"},
                    "--autoplay takes random, thrifty, lavish, grumpy or best, not 'generous'"},
        RefusedCase{"LevelBelowOne",
                    {"--autoplay", "--level", "0"},
                    "--level wants a level number of 1 or more, not 0"}),
    Testing::CaseName{});

TEST(CommandLine, ZeroCountsAndTimesAreAccepted) {
    Testing::TempDir dir;
    const auto run =
        Testing::RunGame({"--headless", "--prefs", dir.File("prefs.json"), "--levels", "0", "--frames", "0",
                          "--seconds", "0", "--tap", "Canvas/Play", "--at", "0"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
}

}  // namespace
