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
#include <sstream>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

struct Store {
    Values values;
    std::string path;  // empty: memory only
    bool writeFailing = false;
};

Store& store() {
    static Store s;
    return s;
}

// A float as the double with the same shortest decimal form, so the file reads "0.1" and not
// "0.10000000149011612"; the double rounds back to the same float.
double shortestDouble(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = value;
    if (ec == std::errc()) std::from_chars(buffer, end, result);
    return result;
}

std::string errorText(int error) {
    return std::strerror(error);
}

// One line for a part of the file that the store cannot take: only that part is lost.
void logDropped(const std::string& path, const std::string& what, const std::string& why) {
    Log::Error("The preference file " + path + " has " + what + " (" + why +
               "): dropped it, every other key loads");
}

// The value of `entry` in `section`, or nothing with the reason when it is not one.
std::optional<Value> readValue(const std::string& section, const nlohmann::json& entry, std::string& why) {
    if (section == "ints") {
        if (!entry.is_number_integer()) {
            why = "not an integer";
            return std::nullopt;
        }
        if (entry.is_number_unsigned()
                ? entry.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX)
                : entry.get<long long>() >= INT_MIN && entry.get<long long>() <= INT_MAX)
            return static_cast<int>(entry.get<long long>());
        why = "out of the range of an int";
        return std::nullopt;
    }
    if (section == "floats") {
        if (!entry.is_number()) {
            why = "not a number";
            return std::nullopt;
        }
        // Checked as a double: converting an out-of-range double to float is undefined. The shortest
        // decimal of the largest float reads back a little above it as a double, and still means it: every
        // double below the midpoint between the largest float and 2^128 rounds to the largest float.
        const double d = entry.get<double>();
        constexpr float largest = std::numeric_limits<float>::max();
        const double roundsToLargest = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
        if (std::isfinite(d) && std::fabs(d) < roundsToLargest) {
            if (std::fabs(d) <= static_cast<double>(largest)) return static_cast<float>(d);
            return d > 0 ? largest : -largest;
        }
        why = "out of the range of a float";
        return std::nullopt;
    }
    if (!entry.is_string()) {
        why = "not a string";
        return std::nullopt;
    }
    return entry.get<std::string>();
}

// The store's values from a file's text, or nothing with the reason when the text is not a store at all
// (not JSON, or not an object). Inside the object, a section or a value the store cannot take is dropped
// with one line naming it, and the rest loads.
std::optional<Values> parse(const std::string& path, const std::string& text, std::string& reason) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        reason = "not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        reason = "not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [section, entries] : root.items()) {
        if (section != "ints" && section != "floats" && section != "strings") {
            logDropped(path, "an unknown section \"" + section + "\"",
                       "only ints, floats and strings are kept");
            continue;
        }
        if (!entries.is_object()) {
            logDropped(path, "a section \"" + section + "\"", "not an object");
            continue;
        }
        for (const auto& [key, entry] : entries.items()) {
            const std::string name = "the key \"" + section + "." + key + "\"";
            std::string why;
            std::optional<Value> value = readValue(section, entry, why);
            if (!value) {
                logDropped(path, name, why);
            } else if (!values.emplace(key, std::move(*value)).second) {
                logDropped(path, name, "the key is already in another section");
            }
        }
    }
    return values;
}

std::string serialize(const Values& values) {
    nlohmann::json root = {{"ints", nlohmann::json::object()},
                           {"floats", nlohmann::json::object()},
                           {"strings", nlohmann::json::object()}};
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            root["ints"][key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            root["floats"][key] = shortestDouble(*f);
        } else {
            root["strings"][key] = std::get<std::string>(value);
        }
    }
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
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
    if (auto failure = writeAtomically(s.path, serialize(s.values))) {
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

bool readWhole(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    text = buffer.str();
    return true;
}

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF): JSON
// holds nothing else, and anything else would be written altered and read back as another text.
bool isUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = point << 6 | (next & 0x3F);
        }
        if ((length == 3 && point < 0x800) || (length == 4 && (point < 0x10000 || point > 0x10FFFF)) ||
            (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// False, with one log line, when the key or the text cannot be stored as they are.
bool storable(const std::string& key, const std::string* text) {
    if (!isUtf8(key)) {
        Log::Error("A preference key that is not valid UTF-8 cannot be stored; it was not stored");
        return false;
    }
    if (text && !isUtf8(*text)) {
        Log::Error("Preference " + key + " cannot hold text that is not valid UTF-8; it was not stored");
        return false;
    }
    return true;
}

void set(const std::string& key, Value value, Trace::Value traced) {
    if (!storable(key, std::get_if<std::string>(&value))) return;
    store().values[key] = std::move(value);
    writeThrough();
    Trace::Record("prefs", {{"key", key}, {"value", std::move(traced)}});
}

template <class T>
const T* find(const std::string& key) {
    const Values& values = store().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

bool Preferences::Open(const std::string& path) {
    Close();
    if (path.empty()) return true;
    Store& s = store();
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status)) {
        std::string text;
        if (!fs::is_regular_file(status) || !readWhole(path, text)) {
            Log::Error("Cannot read the preference file " + path + "; preferences are kept in memory only");
            return false;
        }
        std::string reason;
        if (auto values = parse(path, text, reason)) {
            s.values = std::move(*values);
            if (const std::string target = linkTarget(path).value_or(path); readOnly(target)) {
                Log::Error("The preference file " + path +
                           " is read-only: it was read, and changes are kept in memory only");
                s.writeFailing = true;  // the first failed write has nothing new to say
            }
        } else {
            // Through a link, the file it points to goes aside and the link stays for the next write.
            const std::string moved = linkTarget(path).value_or(path);
            const std::string aside = asideName(moved);
            if (::rename(moved.c_str(), aside.c_str()) != 0) {
                Log::Error("The preference file " + path + " is corrupt (" + reason +
                           ") and cannot be moved aside (" + errorText(errno) +
                           "); preferences are kept in memory only");
                return false;
            }
            Log::Error("The preference file " + path + " is corrupt (" + reason + "): moved it aside to " +
                       aside + " and started from defaults");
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
    set(key, value, shortestDouble(value));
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
