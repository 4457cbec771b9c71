#include "engine/prefs/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/core/Trace.h"
#include "engine/prefs/PreferenceFile.h"
#include "engine/prefs/Utf8.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;
using Value = PreferenceValue;
using Values = PreferenceValues;

struct Store {
    Values values;
    std::string path;  // empty: memory only
    bool writeFailing = false;
    int batchDepth = 0;         // open Batch scopes
    bool batchPending = false;  // a set or delete inside them still to be written
    std::vector<std::pair<std::string, Trace::Value>> batchTraces;  // their sets' trace lines, still due
    std::set<std::string> mismatchReported;  // keys read with a getter of another type, said once each
};

// Caps how much of a preference file is read: far beyond any store, short of a file that never ends.
constexpr std::size_t kMaxFileBytes = 64u << 20;

Store& store() {
    static Store s;
    return s;
}

std::string errorText(int error) {
    return std::strerror(error);
}

// The file a path finally names: a link, or a chain of them, is followed, so that writing replaces the
// file it points to and keeps the link. Nothing when the chain loops or is longer than 40 links.
std::optional<std::string> linkTarget(const std::string& path) {
    fs::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p.string();
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) return std::nullopt;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return std::nullopt;
}

// A file that exists and may not be written: its write bits are off (which root would ignore) or the
// process has no write access. Renaming over it would replace it all the same, so the store never does.
bool readOnly(const std::string& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return false;
    return (st.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0;
}

// The file now at `target`, which the store wrote or read as good, becomes "<target>.bak", by a second
// link to it, so that the file stays in place at every moment. A file system without hard links gets a
// copy, written the same safe way. Failing to keep a backup loses only the backup.
void keepBackup(const std::string& target) {
    if (RegularFile::KindOf(target) != RegularFile::Kind::Regular) return;
    const std::string backup = target + ".bak";
    const std::string temporary = backup + ".tmp";
    ::unlink(temporary.c_str());
    if (::link(target.c_str(), temporary.c_str()) != 0) {
        std::string reason;
        const std::optional<std::string> text = RegularFile::Read(target, kMaxFileBytes, reason);
        const int fd = text ? ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600) : -1;
        if (fd < 0) return;
        const bool whole =
            ::write(fd, text->data(), text->size()) == static_cast<ssize_t>(text->size()) && ::fsync(fd) == 0;
        ::close(fd);
        if (!whole) {
            ::unlink(temporary.c_str());
            return;
        }
    }
    if (::rename(temporary.c_str(), backup.c_str()) != 0) ::unlink(temporary.c_str());
}

// Creates the folder when missing, writes `text` to a temporary file beside the file `path` names (through
// any link), flushes it to disk and renames it over that file, whose permissions it keeps. On failure the
// file is untouched and the reason is returned.
std::optional<std::string> writeAtomically(const std::string& path, const std::string& text) {
    const std::optional<std::string> resolved = linkTarget(path);
    if (!resolved) return "its links do not lead to a file";
    const std::string& target = *resolved;
    if (readOnly(target)) return target + " is read-only";
    std::error_code ec;
    if (const fs::path folder = fs::path(target).parent_path();
        !folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) return "cannot create its folder: " + ec.message();
    }
    const std::string temporary = target + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot create " + temporary + ": " + errorText(errno);
    if (struct stat st{}; ::stat(target.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string reason = "cannot write " + temporary + ": " + errorText(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            return reason;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const std::string reason = "cannot flush " + temporary + ": " + errorText(errno);
        ::close(fd);
        ::unlink(temporary.c_str());
        return reason;
    }
    ::close(fd);
    keepBackup(target);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string reason = "cannot rename " + temporary + ": " + errorText(errno);
        ::unlink(temporary.c_str());
        return reason;
    }
    // Make the rename itself durable; a folder that cannot be opened only loses that guarantee.
    std::string folder = fs::path(target).parent_path().string();
    if (folder.empty()) folder = ".";
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

void writeThrough() {
    Store& s = store();
    if (s.path.empty()) return;
    if (s.batchDepth > 0) {
        s.batchPending = true;
        return;
    }
    if (auto failure = writeAtomically(s.path, PreferenceFile::Write(s.values))) {
        if (!s.writeFailing)
            Log::Error("Cannot write the preference file " + s.path + " (" + *failure +
                       "); preferences are kept in memory only");
        s.writeFailing = true;
        return;
    }
    s.writeFailing = false;
}

// The first "<path>.corrupt-<n>" that does not exist yet.
std::string asideName(const std::string& path) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::string candidate = path + ".corrupt-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
}

// False, with one log line, when the key or the text cannot be stored as they are.
bool storable(const std::string& key, const std::string* text) {
    if (!IsUtf8(key)) {
        Log::Error("A preference key that is not valid UTF-8 cannot be stored; it was not stored");
        return false;
    }
    if (text && !IsUtf8(*text)) {
        Log::Error("Preference " + key + " cannot hold text that is not valid UTF-8; it was not stored");
        return false;
    }
    return true;
}

void set(const std::string& key, Value value, Trace::Value traced) {
    if (!storable(key, std::get_if<std::string>(&value))) return;
    Store& s = store();
    s.values[key] = std::move(value);
    if (s.batchDepth > 0) {
        // Traced once the batch's one write has been made, as every set is traced after its write.
        s.batchPending = true;
        s.batchTraces.emplace_back(key, std::move(traced));
        return;
    }
    writeThrough();
    Trace::Record("prefs", {{"key", key}, {"value", std::move(traced)}});
}

const char* typeName(const Value& value) {
    return std::holds_alternative<int>(value)     ? "an int"
           : std::holds_alternative<float>(value) ? "a float"
                                                  : "a string";
}

// The value under `key` when it has the type T. A key that holds another type answers nothing, and says so
// once: a level saved as a float must not restart the game without a word.
template <class T>
const T* find(const std::string& key) {
    Store& s = store();
    auto it = s.values.find(key);
    if (it == s.values.end()) return nullptr;
    const T* value = std::get_if<T>(&it->second);
    if (!value && s.mismatchReported.insert(key).second)
        Log::Error("Preference " + key + " holds " + typeName(it->second) + ", not " + typeName(Value(T{})) +
                   ": the default is used");
    return value;
}

}  // namespace

namespace {

enum class Loaded { Absent, Good, Damaged, Unreadable };

// Reads `path` into `content`. Damaged: the text is not a store, or its checksum does not match
// (`content` is empty in the first case); `reason` says which.
Loaded load(const std::string& path, std::optional<PreferenceFileContent>& content, std::string& reason) {
    const RegularFile::Kind kind = RegularFile::KindOf(path);
    if (kind == RegularFile::Kind::Absent) return Loaded::Absent;
    const std::optional<std::string> text = RegularFile::Read(path, kMaxFileBytes, reason);
    if (!text) return Loaded::Unreadable;
    content = PreferenceFile::Read(*text, reason);
    if (!content) return Loaded::Damaged;
    if (!content->checksumMatches) {
        reason = "its checksum does not match its values";
        return Loaded::Damaged;
    }
    return Loaded::Good;
}

void take(const std::string& path, PreferenceFileContent& content) {
    for (const std::string& what : content.dropped)
        Log::Error("The preference file " + path + " has " + what + ": dropped it, every other key loads");
    store().values = std::move(content.values);
}

}  // namespace

bool Preferences::Open(const std::string& path) {
    Close();
    if (path.empty()) return true;
    Store& s = store();
    std::optional<PreferenceFileContent> content;
    std::string reason;
    const Loaded loaded = load(path, content, reason);
    if (loaded == Loaded::Unreadable) {
        Log::Error("Cannot read the preference file " + path + " (" + reason +
                   "); preferences are kept in memory only");
        return false;
    }
    if (loaded == Loaded::Good) {
        take(path, *content);
        if (const std::string target = linkTarget(path).value_or(path); readOnly(target)) {
            Log::Error("The preference file " + path +
                       " is read-only: it was read, and changes are kept in memory only");
            s.writeFailing = true;  // the first failed write has nothing new to say
        }
    } else if (loaded == Loaded::Damaged) {
        // Through a link, the file it points to goes aside and the link stays for the next write.
        const std::string moved = linkTarget(path).value_or(path);
        const std::string aside = asideName(moved);
        if (::rename(moved.c_str(), aside.c_str()) != 0) {
            Log::Error("The preference file " + path + " is corrupt (" + reason +
                       ") and cannot be moved aside (" + errorText(errno) +
                       "); preferences are kept in memory only");
            return false;
        }
        const std::string said =
            "The preference file " + path + " is corrupt (" + reason + "): moved it aside to " + aside;
        const std::string backupPath = moved + ".bak";
        std::optional<PreferenceFileContent> backup;
        std::string backupReason;
        const Loaded backupLoaded = load(backupPath, backup, backupReason);
        if (backupLoaded == Loaded::Good) {
            Log::Error(said + " and loaded its backup " + backupPath);
            take(backupPath, *backup);
        } else if (content) {
            // Both are damaged, but the newer one still reads: what it holds is the best left.
            Log::Error(said + "; its backup is unusable too, so the values it still holds are kept");
            take(aside, *content);
        } else {
            Log::Error(said + " and started from defaults" +
                       (backupLoaded == Loaded::Absent ? "" : " (its backup is unusable too)"));
        }
    }
    s.path = path;
    return true;
}

void Preferences::Close() {
    Store& s = store();
    s.values.clear();
    s.path.clear();
    s.writeFailing = false;
    s.batchDepth = 0;
    s.batchPending = false;
    s.batchTraces.clear();
    s.mismatchReported.clear();
}

Preferences::Batch::Batch() {
    ++store().batchDepth;
}

Preferences::Batch::~Batch() {
    Store& s = store();
    if (s.batchDepth == 0 || --s.batchDepth > 0 || !s.batchPending) return;
    s.batchPending = false;
    writeThrough();
    std::vector<std::pair<std::string, Trace::Value>> traces = std::move(s.batchTraces);
    s.batchTraces.clear();
    for (auto& [key, value] : traces) Trace::Record("prefs", {{"key", key}, {"value", std::move(value)}});
}

const std::string& Preferences::Path() {
    return store().path;
}

bool Preferences::HasKey(const std::string& key) {
    return store().values.count(key) != 0;
}

int Preferences::GetInt(const std::string& key, int defaultValue) {
    const int* value = find<int>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
    const float* value = find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string* value = find<std::string>(key);
    return value ? *value : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    set(key, value, static_cast<long long>(value));
}

void Preferences::SetFloat(const std::string& key, float value) {
    // JSON has no infinity or NaN: writing one would make the whole file unreadable at the next start.
    if (!std::isfinite(value)) {
        if (storable(key, nullptr))
            Log::Error("Preference " + key + " cannot hold the non-finite value " + std::to_string(value) +
                       "; it was not stored");
        return;
    }
    set(key, value, PreferenceFile::ShortestDouble(value));
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    set(key, value, value);
}

void Preferences::DeleteKey(const std::string& key) {
    if (store().values.erase(key) != 0) writeThrough();
}

void Preferences::DeleteAll() {
    store().values.clear();
    writeThrough();
}

}  // namespace Engine
