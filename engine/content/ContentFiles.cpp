/*
 * Turns authored file names into paths and reads them under a size limit. Resolve judges the text
 * of the path alone, while Read follows links and examines the opened file, so each catches what
 * the other cannot.
 */
#include "engine/content/ContentFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/content/ContentPath.h"

namespace Engine {

bool ContentFiles::IsContained(std::string_view relative) {
    const std::filesystem::path path(relative);
    if (path.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Any ".." part is refused, even in "a/../b", which would end up inside the folder.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

std::string ContentFiles::Resolve(std::string_view folder, std::string_view relative) {
    if (!IsContained(relative)) return {};
    std::filesystem::path path =
        s_root.empty() ? std::filesystem::path(folder) : std::filesystem::path(s_root) / folder;
    return (path / relative).string();
}

std::optional<std::string> ContentFiles::Read(const std::string& path, std::size_t maxBytes,
                                              std::string& reason) {
    if (!IsInsideFolder(path, s_root.empty() ? std::filesystem::path(".") : std::filesystem::path(s_root))) {
        reason = "it leads out of the content folder";
        return std::nullopt;
    }
    // Opened without blocking, so a FIFO with no writer cannot stall the open; it is refused just below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    struct stat st {};
    // Asked of the open descriptor rather than the path, so the answer concerns the very file read
    // below, even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        reason = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        reason = "it is not a regular file";
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        reason = "it is larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        // Read to the end, not to the size seen: a file growing meanwhile is caught by the same limit.
        std::string text;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                reason = std::strerror(errno);
                break;
            }
            if (n == 0) {
                // Set only at end of file, so an error or an overrun midway returns nothing rather
                // than a truncated text.
                bytes = std::move(text);
                break;
            }
            // Checked before appending, so text never exceeds the limit. With maxBytes 100000, a
            // full first read of 65536 fits and a second would make 131072 and is refused; exactly
            // maxBytes is accepted.
            if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
                reason = "it is larger than " + std::to_string(maxBytes) + " bytes";
                break;
            }
            text.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace Engine
