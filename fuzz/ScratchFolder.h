#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace Fuzz {

// The folder a fuzz target writes its inputs into, memory-backed when the machine has /dev/shm (the
// targets write files for every input, which would otherwise go at the disk's pace). Named
// wedding-fuzz-KIND-PID: scripts/fuzz.sh removes it by that name when the target stops or crashes.
inline std::filesystem::path ScratchFolder(std::string_view kind) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    return base / ("wedding-fuzz-" + std::string(kind) + "-" + std::to_string(::getpid()));
}

}  // namespace Fuzz
