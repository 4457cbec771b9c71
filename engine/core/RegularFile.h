#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace Engine {

// Opening a path where a file is expected, so that nothing can stall the game: the path is opened without
// blocking (a FIFO with no writer cannot hold the open), and anything but a regular file is refused (a FIFO
// would block the reader, a device such as /dev/zero never ends). Reads are capped, because a regular file
// can still grow while it is read.
class RegularFile {
  public:
    // How a path stands: absent, a regular file, or something else (a folder, a FIFO, a device, a socket).
    enum class Kind { Absent, Regular, Other };
    static Kind KindOf(const std::string& path);

    // The whole file, or nothing with the reason ("it is not a regular file", "it is larger than N bytes",
    // the system's own words) when it cannot be read that way.
    static std::optional<std::string> Read(const std::string& path, std::size_t maxBytes,
                                           std::string& reason);

    // Opens `path` for writing (created, truncated) when it is absent or a regular file; -1 with the reason
    // otherwise. The caller closes the descriptor.
    static int OpenForWriting(const std::string& path, std::string& reason);
};

}  // namespace Engine
