#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue>;

// What a preference file's text holds: the values the store can take, one sentence for each part it
// could not ("the key \"ints.Big\" (out of the range of an int)"), and whether the checksum the file carries
// matches those values (a file without one, as older versions wrote, is trusted as it reads).
struct PreferenceFileContent {
    PreferenceValues values;
    std::vector<std::string> dropped;
    bool hasChecksum = false;
    bool checksumMatches = true;
};

// The text form of the store, one JSON object:
//     {"checksum": "crc32:…", "floats": {…}, "ints": {"CurrentLevel": 2}, "strings": {…}}
// The checksum covers the values, not the layout, so a damaged space or line break changes nothing. The
// reader judges every key on its own: a number no int or float can hold (1e400), a text with bytes that
// are not UTF-8, a value of another section's type, a duplicate key or section, an unknown section lose
// only themselves. Only text that is not one JSON object at all is refused, with the reason.
class PreferenceFile {
  public:
    static std::string Write(const PreferenceValues& values);
    static std::optional<PreferenceFileContent> Read(const std::string& text, std::string& reason);
    // A float as the double with the same shortest decimal form, so the file reads "0.1" and not
    // "0.10000000149011612"; the double rounds back to the same float.
    static double ShortestDouble(float value);
    // "crc32:" and eight hex digits of the values' canonical form.
    static std::string Checksum(const PreferenceValues& values);
};

}  // namespace Engine
