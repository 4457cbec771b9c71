/*
 * Composes a path name for the running test without creating anything on disk.
 */
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

namespace Testing {

std::filesystem::path ScratchFolder(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // With no test running, info is null and a fixed name is used.
    std::string name = info ? info->name() : "outside-a-test";
    std::replace(name.begin(), name.end(), '/', '-');
    return std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + name);
}

}  // namespace Testing
