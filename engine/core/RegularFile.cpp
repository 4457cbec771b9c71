#include "engine/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

namespace {
std::string tooLarge(std::size_t maxBytes) {
    return "it is larger than " + std::to_string(maxBytes) + " bytes";
}
}  // namespace

RegularFile::Kind RegularFile::KindOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Kind::Absent : Kind::Other;
    return S_ISREG(st.st_mode) ? Kind::Regular : Kind::Other;
}

std::optional<std::string> RegularFile::Read(const std::string& path, std::size_t maxBytes,
                                             std::string& reason) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        reason = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        reason = "it is not a regular file";
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        reason = tooLarge(maxBytes);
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
                bytes = std::move(text);
                break;
            }
            if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
                reason = tooLarge(maxBytes);
                break;
            }
            text.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return bytes;
}

int RegularFile::OpenForWriting(const std::string& path, std::string& reason) {
    // Without blocking and without truncating, so that a FIFO or a device is seen before anything is done
    // to it; a regular file is truncated once it is known to be one.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = errno == ENXIO ? "it is not a regular file" : std::strerror(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = "it is not a regular file";
        ::close(fd);
        return -1;
    }
    if (::ftruncate(fd, 0) != 0) {
        reason = std::strerror(errno);
        ::close(fd);
        return -1;
    }
    // Writes may block again once the file is known to be regular.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace Engine
