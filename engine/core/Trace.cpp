/*
 * Hands each record to the listeners first and then, when a file is open, writes it as one JSON
 * line. The file state and the listener list are function-local statics, built on first use, so
 * both are usable even during static initialisation. A failed write closes the file, after which
 * records reach only the listeners until Open succeeds again.
 */
#include "engine/core/Trace.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
struct File {
    int fd = -1;
    std::string path;
    bool failed = false;
};
File& file() {
    static File f;
    return f;
}

void closeFile() {
    File& f = file();
    if (f.fd >= 0) ::close(f.fd);
    // Marks the file closed, so a second close cannot hit a descriptor number the system has since
    // reused.
    f.fd = -1;
}

// Writes the whole line, or closes the file and says once why it could not.
void writeLine(const std::string& line) {
    File& f = file();
    std::size_t written = 0;
    // write may take only part of the line: if 60 of 100 bytes go out, the next pass sends the
    // remaining 40.
    while (written < line.size()) {
        const ssize_t n = ::write(f.fd, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string reason = n < 0 ? std::strerror(errno) : "nothing was written";
            closeFile();  // first, so that the log line below goes nowhere near it
            f.failed = true;
            Log::Error("Cannot write the trace file " + f.path + " (" + reason + "): the trace ends here");
            return;
        }
        written += static_cast<std::size_t>(n);
    }
}
struct ListenerEntry {
    int id;
    Trace::Listener listener;
};
std::vector<ListenerEntry>& listeners() {
    static std::vector<ListenerEntry> l;
    return l;
}
}  // namespace

int Trace::AddListener(Listener listener) {
    // Ids start at 1 and are not reused, even after Reset, so a stale id cannot remove a later
    // listener.
    static int nextId = 0;
    listeners().push_back({++nextId, std::move(listener)});
    return nextId;
}

void Trace::RemoveListener(int id) {
    std::erase_if(listeners(), [id](const ListenerEntry& e) { return e.id == id; });
}

bool Trace::Open(const std::string& path, std::string* reason) {
    // The previous file is closed even when the new path is then refused.
    Close();
    std::string why;
    const int fd = RegularFile::OpenForWriting(path, why);
    if (fd < 0) {
        if (reason) *reason = why;
        return false;
    }
    File& f = file();
    f.fd = fd;
    f.path = path;
    f.failed = false;
    return true;
}

void Trace::Close() {
    closeFile();
}

bool Trace::Failed() {
    return file().failed;
}
void Trace::Reset() {
    Close();
    file().failed = false;
    listeners().clear();
}

bool Trace::IsOpen() {
    return file().fd >= 0;
}

void Trace::Record(const std::string& kind, const Fields& fields) {
    if (!listeners().empty()) {
        auto current = listeners();  // a listener may remove itself
        for (auto& entry : current) entry.listener(kind, fields);
    }
    if (file().fd < 0) return;
    nlohmann::json line;
    // Rounded to milliseconds: 1.23456 becomes 1.235.
    line["t"] = std::round(Time::time() * 1000.0) / 1000.0;
    line["kind"] = kind;
    // A field named "t" or "kind" would replace the value set above.
    for (const auto& field : fields)
        std::visit([&line, &field](const auto& v) { line[field.first] = v; }, field.second);
    // Invalid UTF-8 is replaced rather than thrown on, and line breaks inside strings are escaped,
    // so a record stays on one line.
    writeLine(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace Engine
