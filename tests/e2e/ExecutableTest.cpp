/*
 * Runs the built executable headless through the shell and expects status 0.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(Executable, RunsHeadlessForAFewSecondsAndExitsCleanly) {
    std::string command = std::string(WEDDING_EXECUTABLE) + " --headless --seconds 1 > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}
