#include "engine/prefs/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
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

// The store's values from a file's text, or nothing with the reason when the text is not a store.
std::optional<Values> parse(const std::string& text, std::string& reason) {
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
            reason = "unknown section \"" + section + "\"";
            return std::nullopt;
        }
        if (!entries.is_object()) {
            reason = "\"" + section + "\" is not an object";
            return std::nullopt;
        }
        for (const auto& [key, entry] : entries.items()) {
            std::optional<Value> value;
            if (section == "ints" && entry.is_number_integer()) {
                if (entry.is_number_unsigned()) {
                    if (entry.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX))
                        value = static_cast<int>(entry.get<unsigned long long>());
                } else if (const long long v = entry.get<long long>(); v >= INT_MIN && v <= INT_MAX) {
                    value = static_cast<int>(v);
                }
            } else if (section == "floats" && entry.is_number()) {
                if (const float f = entry.get<float>(); std::isfinite(f)) value = f;
            } else if (section == "strings" && entry.is_string()) {
                value = entry.get<std::string>();
            }
            if (!value) {
                reason = "\"" + section + "." + key + "\" is not a valid value";
                return std::nullopt;
            }
            if (!values.emplace(key, std::move(*value)).second) {
                reason = "key \"" + key + "\" appears twice";
                return std::nullopt;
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

// Creates the folder when missing, writes `text` to a temporary file beside `path`, flushes it to disk and
// renames it over `path`. On failure the target is untouched and the reason is returned.
std::optional<std::string> writeAtomically(const std::string& path, const std::string& text) {
    std::error_code ec;
    if (const fs::path folder = fs::path(path).parent_path();
        !folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) return "cannot create its folder: " + ec.message();
    }
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot create " + temporary + ": " + errorText(errno);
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
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = "cannot rename " + temporary + ": " + errorText(errno);
        ::unlink(temporary.c_str());
        return reason;
    }
    // Make the rename itself durable; a folder that cannot be opened only loses that guarantee.
    std::string folder = fs::path(path).parent_path().string();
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

void set(const std::string& key, Value value, Trace::Value traced) {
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
        if (auto values = parse(text, reason)) {
            s.values = std::move(*values);
        } else {
            const std::string aside = asideName(path);
            if (::rename(path.c_str(), aside.c_str()) != 0) {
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
