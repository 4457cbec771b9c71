/*
 * Runs the game with command lines it must refuse, and with one made of zeros that it must accept.
 * Each refused case gives its arguments and the exact line expected on the error output; the test
 * body fills in the temporary folder, adds the usual options, runs the game and checks the status,
 * the message, the time taken and that no files appeared. A new refusal needs only another entry
 * in the list of cases.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>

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
    // Added after --headless. The text {dir} stands for the test's temporary folder, whose path is
    // known only at run time.
    std::vector<std::string> arguments;
    // The whole error output without its closing newline; {dir} works here too.
    std::string line;
};

// GoogleTest finds this through the namespace of RefusedCase, so it has to stay beside the type; a
// failure then shows the case's name instead of the raw bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedCommandLine : public ::testing::TestWithParam<RefusedCase> {};

// Each is refused before anything runs: no trace, no preference file.
TEST_P(RefusedCommandLine, ExitsNonZeroWithOneLineAndRunsNothing) {
    Testing::TempDir dir;
    std::ofstream(dir.File("bad-taps.txt")) << "1 Canvas/Play\nsoon Canvas/Play\n";
    ::mkfifo(dir.File("fifo").c_str(), 0644);
    // The case's own --prefs or --trace takes the place of the usual one.
    std::vector<std::string> arguments = {"--headless"};
    // A default path goes in only where the case has no such option, so an option is not given
    // twice. The match is on the whole argument: a case written as --prefs=PATH would not be
    // recognised and would get the default as well.
    for (const char* own : {"--prefs", "--trace"}) {
        const auto& given = GetParam().arguments;
        if (std::find(given.begin(), given.end(), own) == given.end()) {
            arguments.push_back(own);
            arguments.push_back(dir.File(std::string(own) == "--prefs" ? "prefs.json" : "trace.jsonl"));
        }
    }
    // Taken by value because the placeholder is replaced in place, while the parameter is const.
    // Only the first {dir} of an argument is replaced, and 5 is the length of that text.
    for (std::string argument : GetParam().arguments) {
        if (auto at = argument.find("{dir}"); at != std::string::npos) argument.replace(at, 5, dir.Path());
        arguments.push_back(argument);
    }
    std::string expected = GetParam().line;
    if (auto at = expected.find("{dir}"); at != std::string::npos) expected.replace(at, 5, dir.Path());

    // The limit is compared after RunGame has returned, so it reports a slow refusal but does not
    // itself interrupt a run that hangs.
    const auto started = std::chrono::steady_clock::now();
    const auto run = Testing::RunGame(arguments);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << "refused at once";
    EXPECT_NE(run.status, 0);
    // Equality, not a search: a second line or a stray warning on the error output fails the case
    // too.
    EXPECT_EQ(run.errors, expected + "\n");
    // These are the default paths, so a game that opened its outputs before checking its arguments
    // would leave one of them behind. In the cases where --trace points at the preference file,
    // the second check also covers the trace.
    EXPECT_FALSE(std::filesystem::exists(dir.File("trace.jsonl")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.json")));
}

// Values are echoed as parsed numbers, not as typed: 1e300 comes back as 1e+300 and
// 9000000000000000000 as 9e+18. The seed keeps its digits, and 18446744073709551616 is exactly one
// above the largest 64-bit value. In NegativeTapTime the first tap is valid, so the second --at
// must be checked as well. The path with /./ shows that the trace and the preferences are compared
// as files and not as spellings.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLine,
    ::testing::Values(
        RefusedCase{"NegativeLevels", {"--levels", "-1"}, "--levels wants a value from 0 to 100000, not -1"},
        RefusedCase{
            "NegativeLevelsWithEquals", {"--levels=-3"}, "--levels wants a value from 0 to 100000, not -3"},
        RefusedCase{
            "NegativeFrames", {"--frames", "-10"}, "--frames wants a value from 0 to 60000000, not -10"},
        RefusedCase{
            "NegativeSeconds", {"--seconds", "-0.5"}, "--seconds wants a value from 0 to 1000000, not -0.5"},
        RefusedCase{
            "SecondsNotANumber", {"--seconds", "nan"}, "--seconds wants a value from 0 to 1000000, not nan"},
        RefusedCase{"NegativeTapTime",
                    {"--tap", "Canvas/Play", "--at", "1", "--tap", "Canvas/Play", "--at", "-2"},
                    "--at wants a value from 0 to 1000000, not -2"},
        RefusedCase{"NegativeScreenshotTime",
                    {"--screenshot", "{dir}/shot.png", "--at", "-1"},
                    "--at wants a value from 0 to 1000000, not -1"},
        RefusedCase{"MissingTapScript",
                    {"--seconds", "1", "--tap-script", "{dir}/none.txt"},
                    "Tap script {dir}/none.txt cannot be read (No such file or directory)"},
        RefusedCase{"TapScriptFifo",
                    {"--seconds", "1", "--tap-script", "{dir}/fifo"},
                    "Tap script {dir}/fifo cannot be read (it is not a regular file)"},
        RefusedCase{"TapScriptEndless",
                    {"--seconds", "1", "--tap-script", "/dev/zero"},
                    "Tap script /dev/zero cannot be read (it is not a regular file)"},
        RefusedCase{"TraceFifo",
                    {"--seconds", "1", "--trace", "{dir}/fifo"},
                    "Cannot write the trace file {dir}/fifo (it is not a regular file)"},
        RefusedCase{"TraceDevice",
                    {"--seconds", "1", "--trace", "/dev/full"},
                    "Cannot write the trace file /dev/full (it is not a regular file)"},
        RefusedCase{
            "TraceOnThePreferenceFile",
            {"--seconds", "1", "--prefs", "{dir}/prefs.json", "--trace", "{dir}/./prefs.json"},
            "--trace names {dir}/prefs.json, a file of the preferences: the trace would overwrite the save"},
        RefusedCase{"TraceOnTheBackup",
                    {"--seconds", "1", "--prefs", "{dir}/prefs.json", "--trace", "{dir}/prefs.json.bak"},
                    "--trace names {dir}/prefs.json.bak, a file of the preferences: the trace would "
                    "overwrite the save"},
        RefusedCase{
            "EmptyPrefs", {"--seconds", "1", "--prefs", ""}, "--prefs wants a path, not an empty text"},
        RefusedCase{
            "EmptyTrace", {"--seconds", "1", "--trace", ""}, "--trace wants a path, not an empty text"},
        RefusedCase{"NegativeSeed",
                    {"--seconds", "1", "--seed", "-1"},
                    "--seed wants a whole number from 0 to 18446744073709551615, not -1"},
        RefusedCase{"SeedBeyond64Bits",
                    {"--seconds", "1", "--seed", "18446744073709551616"},
                    "--seed wants a whole number from 0 to 18446744073709551615, not 18446744073709551616"},
        RefusedCase{
            "InfiniteSeconds", {"--seconds", "inf"}, "--seconds wants a value from 0 to 1000000, not inf"},
        RefusedCase{
            "AbsurdSeconds", {"--seconds", "1e300"}, "--seconds wants a value from 0 to 1000000, not 1e+300"},
        RefusedCase{"AbsurdFrames",
                    {"--frames", "9000000000000000000"},
                    "--frames wants a value from 0 to 60000000, not 9e+18"},
        RefusedCase{"InfiniteTapTime",
                    {"--tap", "Canvas/Play", "--at", "inf"},
                    "--at wants a value from 0 to 1000000, not inf"},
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

// Zero is the inclusive lower end of the ranges quoted in the refusals above, so a check that
// turned away zero along with the negatives would fail here. --level is left out because it starts
// at 1.
TEST(CommandLine, ZeroCountsAndTimesAreAccepted) {
    Testing::TempDir dir;
    const auto run =
        Testing::RunGame({"--headless", "--prefs", dir.File("prefs.json"), "--levels", "0", "--frames", "0",
                          "--seconds", "0", "--tap", "Canvas/Play", "--at", "0"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
}

}  // namespace
