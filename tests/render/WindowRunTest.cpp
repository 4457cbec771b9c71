/*
 * Drives the built executable from outside, as a user at a shell would, and judges it by exit
 * status, exact stderr text and the picture it leaves behind. Each test owns a temporary folder
 * for preferences, captured errors and screenshots, then hands an environment prefix and an option
 * string to one helper, which blocks until the run is over. The expected messages are compared
 * whole in most tests, so rewording one in the program means changing it here too.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/GameProcess.h"
#include "support/ImageCompare.h"

namespace {

struct ShellRun {
    // Stays -1 unless the shell exited normally, so it cannot be mistaken for a real exit code,
    // which is 0 to 255.
    int status = -1;
    std::string errors;
};

// Runs the executable through the shell, with `environment` (assignments or an `env -u` prefix) before it.
ShellRun runWithEnvironment(const std::string& environment, const std::string& arguments,
                            const Testing::TempDir& dir) {
    const std::string errors = dir.File("stderr.txt");
    // The shell splits this text, so one string can carry several options, and a prefix can bring
    // its own quotes.
    const std::string command = environment + " " + WEDDING_EXECUTABLE + " --prefs " +
                                dir.File("prefs.json") + " " + arguments + " 2>" + errors;
    const int raw = std::system(command.c_str());
    ShellRun run;
    // std::system returns a wait status, not the exit code; the macros unpack it, and a failed
    // call (-1) also ends up as -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    run.errors = text.str();
    return run;
}

bool hasXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

TEST(WindowRun, TheOffscreenDriverWritesTheScreenshotOfTheFrameAskedFor) {
    Testing::TempDir dir;
    const auto run = runWithEnvironment(
        "SDL_VIDEODRIVER=offscreen",
        "--window 360x640 --frames 30 --screenshot " + dir.File("shot.png") + " --at 0.25", dir);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    const auto picture = Testing::Picture::Load(dir.File("shot.png"));
    EXPECT_EQ(picture.width, 360);
    EXPECT_EQ(picture.height, 640);
}

TEST(WindowRun, AScreenshotTimeTheRunNeverReachesIsReported) {
    Testing::TempDir dir;
    // Three frames end long before 5 s. The run still counts as a success, so only stderr tells
    // that no picture was taken.
    const auto run = runWithEnvironment(
        "SDL_VIDEODRIVER=offscreen",
        "--window 90x160 --frames 3 --screenshot " + dir.File("late.png") + " --at 5", dir);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "The run ended before the screenshot's time (5.000000 s)\n");
}

TEST(WindowRun, WithoutADisplayItSaysSoInOneLineNamingTheHeadlessMode) {
    Testing::TempDir dir;
    // SDL_VIDEODRIVER is cleared too, since an inherited offscreen driver would let the window
    // open without a display.
    const auto run =
        runWithEnvironment("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--seconds 1", dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_NE(run.errors.find("No display available"), std::string::npos);
    EXPECT_NE(run.errors.find("--headless"), std::string::npos);
}

TEST(WindowRun, WindowOptionsThatCannotWorkAreRefused) {
    Testing::TempDir dir;
    struct Case {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--window 720by1280", "--window wants WIDTHxHEIGHT, such as 720x1280\n"},
        {"--window 0x100", "--window wants WIDTHxHEIGHT, such as 720x1280\n"},
        {"--headless --screenshot shot.png --at 1",
         "--screenshot needs the window: drop --headless (SDL_VIDEODRIVER=offscreen needs no display)\n"}};
    // Refused options exit with 2, apart from the 1 of a missing display. 0x100 has the right
    // shape but a zero width, and gets the same message as a malformed size.
    for (const Case& c : cases) {
        const auto run = runWithEnvironment("", c.arguments, dir);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.errors, c.message);
    }
}

// A real X window on a virtual X server, as on a desktop.
TEST(WindowRun, ARealWindowUnderXvfbRunsAndScreenshots) {
    if (!hasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    Testing::TempDir dir;
    // Without WAYLAND_DISPLAY, SDL cannot pick the desktop's Wayland session over the virtual X
    // server. The inner quotes keep the screen setting one argument of -s.
    const auto run = runWithEnvironment(
        "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY xvfb-run -a -s '-screen 0 1280x720x24'",
        "--window 360x640 --seconds 1 --screenshot " + dir.File("x11.png") + " --at 0.5", dir);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    const auto picture = Testing::Picture::Load(dir.File("x11.png"));
    EXPECT_EQ(picture.width, 360);
    EXPECT_EQ(picture.height, 640);
}

}  // namespace
