// Fuzzes the reading of a preference file's text, where a damaged byte lands: numbers beyond any int or
// float, bytes that are not UTF-8, control characters, duplicate keys and sections, cut or padded text.
// Whatever it reads must be the store's to keep: written back and read again it is the same values, with
// nothing dropped and a checksum that matches; a text it refuses has a reason.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "engine/prefs/PreferenceFile.h"
#include "engine/prefs/Utf8.h"

namespace {

void check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "preference_file_fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string reason;
    const auto content = Engine::PreferenceFile::Read(text, reason);
    if (!content) {
        check(!reason.empty(), "a refused text has no reason");
        return 0;
    }
    for (const auto& [key, value] : content->values) {
        check(Engine::IsUtf8(key), "a key kept is not UTF-8");
        if (const float* f = std::get_if<float>(&value))
            check(std::isfinite(*f), "a float kept is not finite");
        if (const std::string* s = std::get_if<std::string>(&value))
            check(Engine::IsUtf8(*s), "a text kept is not UTF-8");
    }
    const std::string written = Engine::PreferenceFile::Write(content->values);
    std::string again;
    const auto reread = Engine::PreferenceFile::Read(written, again);
    check(reread.has_value(), "a file the store wrote does not read");
    check(reread->dropped.empty(), "a file the store wrote drops a part");
    check(reread->hasChecksum && reread->checksumMatches, "a file the store wrote fails its checksum");
    check(reread->values == content->values, "values change when written and read back");
    return 0;
}
