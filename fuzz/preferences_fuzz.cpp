// Fuzzes the preference store: the input's first part (up to a zero byte) is the file found at start, the
// rest a list of sets and deletes. Every value set must read back at once and after a close and a reopen,
// with its type; every key deleted (and not set again) must be gone; and once the store has written the
// file, it must reopen with nothing logged.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "ScratchFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;

// Reads the operations out of the input's bytes; past the end every read answers zeros.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool Done() const { return m_at >= m_size; }
    std::uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::string Text(std::size_t maxLength) {
        const std::size_t length =
            std::min<std::size_t>(Byte() % (maxLength + 1), m_size - std::min(m_at, m_size));
        std::string text(reinterpret_cast<const char*>(m_data + m_at), length);
        m_at += length;
        return text;
    }
    template <class T>
    T Raw() {
        unsigned char bytes[sizeof(T)] = {};
        for (auto& b : bytes) b = Byte();
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

  private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

const fs::path& folder() {
    static const fs::path path = Fuzz::ScratchFolder("prefs");
    return path;
}

void check(bool condition, const char* what, const std::string& key) {
    if (condition) return;
    std::fprintf(stderr, "preferences_fuzz: %s (key \"%s\")\n", what, key.c_str());
    std::abort();
}

void expectStored(const std::string& key, const Value& value) {
    check(Engine::Preferences::HasKey(key), "a key set is missing", key);
    if (const int* i = std::get_if<int>(&value)) {
        check(Engine::Preferences::GetInt(key, *i ^ 1) == *i, "an int does not round-trip", key);
    } else if (const float* f = std::get_if<float>(&value)) {
        const float stored = Engine::Preferences::GetFloat(key, std::nanf(""));
        check(stored == *f && std::signbit(stored) == std::signbit(*f), "a float does not round-trip", key);
    } else {
        const std::string& s = std::get<std::string>(value);
        check(Engine::Preferences::GetString(key, s + "x") == s, "a string does not round-trip", key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::AddSink([](const std::string&) {});  // lines are kept in memory, not printed
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(folder(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    fs::remove_all(folder(), ec);
    fs::create_directories(folder());
    const std::string file = (folder() / "prefs.json").string();

    const auto* zero = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    const std::size_t fileSize = zero ? static_cast<std::size_t>(zero - data) : size;
    if (fileSize > 0)
        std::ofstream(file, std::ios::binary) << std::string(reinterpret_cast<const char*>(data), fileSize);
    Bytes ops(data + fileSize + (zero ? 1 : 0), size - fileSize - (zero ? 1 : 0));

    Engine::Log::Clear();
    Engine::Preferences::Open(file);
    std::map<std::string, Value> set;
    std::set<std::string> deleted;
    bool wrote = false;  // the file is the store's own only once it has been written
    for (int n = 0; n < 64 && !ops.Done(); ++n) {
        const std::uint8_t kind = ops.Byte() % 4;
        const std::string key = ops.Text(12);
        const std::size_t logged = Engine::Log::Lines().size();
        Value value;
        if (kind == 0) {
            value = ops.Raw<int>();
            Engine::Preferences::SetInt(key, std::get<int>(value));
        } else if (kind == 1) {
            value = ops.Raw<float>();
            Engine::Preferences::SetFloat(key, std::get<float>(value));
        } else if (kind == 2) {
            value = ops.Text(24);
            Engine::Preferences::SetString(key, std::get<std::string>(value));
        } else {
            wrote |= Engine::Preferences::HasKey(key);  // deleting an absent key writes nothing
            Engine::Preferences::DeleteKey(key);
        }
        // A set the store refused says so in one line and changes nothing; anything else is stored.
        if (Engine::Log::Lines().size() != logged) continue;
        if (kind == 3) {
            set.erase(key);
            deleted.insert(key);
        } else {
            set[key] = value;
            deleted.erase(key);
            wrote = true;
            expectStored(key, value);
        }
    }
    if (wrote) {
        Engine::Preferences::Close();
        Engine::Log::Clear();
        Engine::Preferences::Open(file);
        check(Engine::Log::Lines().empty(), "a file the store wrote does not reopen silently",
              Engine::Log::Lines().empty() ? "" : Engine::Log::Lines()[0]);
        for (const auto& [key, value] : set) expectStored(key, value);
        for (const std::string& key : deleted)
            check(!Engine::Preferences::HasKey(key), "a deleted key is back", key);
    }
    Engine::Preferences::Close();
    Engine::Log::Clear();
    return 0;
}
