/*
 * Writes small tap scripts to a temporary file, reads them back through the parser and checks
 * three results together: the return value, the number of taps collected and the number of log
 * lines. The cases run in process, without starting the game. A separate test covers a path that
 * cannot be opened, which has no text to parse.
 */
#include "app/TapScript.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "support/CaseName.h"
#include "support/GameProcess.h"

namespace {

struct ScriptCase {
    const char* name;
    const char* text;
    bool ok;
    // Counts the taps left in the vector even when the read fails: "1 A\n2\n" is refused at its
    // second line, yet the tap from the first stays, so 1 is expected.
    std::size_t taps;
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

class TapScriptFile : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(TapScriptFile, ReadsTimedPathsAndRefusesMalformedLinesWithOneLogLine) {
    Testing::TempDir dir;
    const std::string file = dir.File("taps.txt");
    std::ofstream(file) << GetParam().text;
    Engine::LogCapture log;
    std::vector<App::ScriptedTap> taps;
    EXPECT_EQ(App::TapScript::ReadFile(file, taps), GetParam().ok);
    EXPECT_EQ(taps.size(), GetParam().taps);
    EXPECT_EQ(log.Lines().size(), GetParam().ok ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TapScriptFile,
    ::testing::Values(ScriptCase{"Empty", "", true, 0},
                      ScriptCase{"CommentsAndBlankLines",
                                 "# a comment\n\n1.5 Canvas/Popups/PopupStart/Play Button\n", true, 1},
                      ScriptCase{"WindowsLineEndsAndTrailingComment", "2 A\r\n3 B # trailing comment\n", true,
                                 2},
                      ScriptCase{"TimeNotANumber", "soon Canvas/Play\n", false, 0},
                      ScriptCase{"LineWithoutAPath", "1 A\n2\n", false, 1}),
    Testing::CaseName{});

TEST(TapScriptFile, AMissingFileIsOneLogLine) {
    Engine::LogCapture log;
    std::vector<App::ScriptedTap> taps;
    EXPECT_FALSE(App::TapScript::ReadFile("/nonexistent/taps.txt", taps));
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
