#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/GameProcess.h"

namespace {

// The README's play command on a machine without a display: one line that names the headless mode, a
// failing status, and nothing installed or built on the way (the time limit stops a script that tries).
TEST(PlayScript, WithoutADisplayItSaysSoInOneLineBeforeBuildingAnything) {
    Testing::TempDir dir;
    const std::string script =
        (std::filesystem::path(WEDDING_SOURCE_CONTENT_DIR).parent_path() / "scripts" / "play.sh").string();
    const std::string output = dir.File("output.txt");
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 " + script +
                                " --seconds 1 >" + output + " 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "No display available (neither DISPLAY nor WAYLAND_DISPLAY is set): run with --headless\n");
}

}  // namespace
