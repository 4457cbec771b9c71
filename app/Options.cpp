/*
 * Checks the values of the command line and environment, and works out default paths. The text
 * parsers write their result only after the whole text has been accepted, so a refused text leaves
 * the caller's value as it was. Validate also changes the options, appending the tap script's taps
 * to those already there. SeparateFiles relies on NamesTheSameFile to compare paths that may not
 * exist yet.
 */
#include "app/Options.h"

#include <fmt/format.h>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "app/TapScript.h"

namespace App {

namespace {

// False, with its line, when the option's value is below 0 (or not a number at all), or beyond `most`:
// a run asked to last longer than that could never be waited for, and infinity would never end.
bool inRange(const char* option, double value, double most) {
    // Stated as what passes, because comparisons with NaN are false: testing for value < 0 or
    // value > most would let NaN through.
    if (value >= 0.0 && value <= most) return true;
    // fmt writes enough digits to read the same double back, so 1000000.5 is not rounded to look
    // like the limit itself.
    std::fprintf(stderr, "%s wants a value from 0 to %s, not %s\n", option, fmt::format("{}", most).c_str(),
                 fmt::format("{}", value).c_str());
    return false;
}

}  // namespace

// Stops at the first problem. The script is read last, so its taps are added only once the other
// checks have passed.
bool Validate(Options& options) {
    struct Bounded {
        const char* option;
        double value;
        double most;
    };
    std::vector<Bounded> values;
    if (options.levels) values.push_back({"--levels", static_cast<double>(*options.levels), MaxLevels});
    // A count too large for a double to hold exactly is far beyond the limit, so the rounding
    // cannot change the verdict.
    if (options.frames) values.push_back({"--frames", static_cast<double>(*options.frames), MaxFrames});
    if (options.seconds) values.push_back({"--seconds", *options.seconds, MaxSeconds});
    for (const ScriptedTap& tap : options.taps) values.push_back({"--at", tap.at, MaxSeconds});
    for (const Screenshot& shot : options.screenshots) values.push_back({"--at", shot.at, MaxSeconds});
    for (const Bounded& b : values)
        if (!inRange(b.option, b.value, b.most)) return false;
    if (options.startLevel && *options.startLevel < 1) {
        std::fprintf(stderr, "--level wants a level number of 1 or more, not %d\n", *options.startLevel);
        return false;
    }
    // With an error code the check does not throw; a path that cannot be examined counts as no
    // folder.
    std::error_code ec;
    if (!options.contentDir.empty() && !std::filesystem::is_directory(options.contentDir, ec)) {
        std::fprintf(stderr, "--content: there is no folder %s\n", options.contentDir.c_str());
        return false;
    }
    // The reader names the file and the line when it refuses.
    return options.tapScript.empty() || TapScript::ReadFile(options.tapScript, options.taps);
}

bool ParseSeed(const std::string& text, std::optional<unsigned long long>& seed) {
    unsigned long long value = 0;
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // Overflow is reported instead of wrapping: 18446744073709551615 passes, and one more is
    // refused.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    seed = value;
    return true;
}

bool NamesTheSameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Compares the files themselves, so links match, but it needs them to exist. Otherwise the
    // paths are resolved as far as they exist and tidied beyond that: with /a present,
    // /a/b/../t.json and /a/t.json come out equal. If resolving fails, the plain texts are
    // compared.
    if (fs::equivalent(a, b, ec)) return true;
    const fs::path left = fs::weakly_canonical(a, ec);
    if (ec) return a == b;
    const fs::path right = fs::weakly_canonical(b, ec);
    return ec ? a == b : left == right;
}

// Uses prefsFile as it stands: an empty one is not replaced by the default here, so fill it in
// first for the check to cover the real save.
bool SeparateFiles(const Options& options) {
    if (options.traceFile.empty()) return true;
    for (const std::string& own :
         {options.prefsFile, options.prefsFile + ".bak", options.prefsFile + ".tmp"}) {
        if (NamesTheSameFile(options.traceFile, own)) {
            std::fprintf(stderr,
                         "--trace names %s, a file of the preferences: the trace would overwrite the save\n",
                         own.c_str());
            return false;
        }
    }
    return true;
}

std::string DefaultContentDir(const std::string& executablePath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Resolving links first means that an executable started through a link finds the content
    // beside its real location.
    fs::path exe = fs::weakly_canonical(fs::path(executablePath), ec);
    fs::path beside = exe.parent_path() / "content";
    if (fs::is_directory(beside / "Resources", ec)) return beside.string();
    return WEDDING_SOURCE_CONTENT_DIR;
}

bool ParseSafeAreaInsets(const std::string& text, std::array<int, 4>& insets) {
    std::array<int, 4> read{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < read.size(); ++i) {
        // The last field takes all the remaining text, so a fifth value fails the digit check:
        // "1,2,3,4,5" leaves "4,5". Too few commas fail on the next line.
        const std::size_t comma = i + 1 < read.size() ? text.find(',', start) : text.size();
        if (comma == std::string::npos) return false;
        const std::string part = text.substr(start, comma - start);
        // The five-digit limit also keeps std::stoi from throwing on a number too large for an
        // int.
        if (part.empty() || part.size() > 5 || part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        read[i] = std::stoi(part);
        start = comma + 1;
    }
    insets = read;
    return true;
}

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos || x == 0 || x + 1 == text.size()) return false;
    auto whole = [](const std::string& part, int& out) {
        if (part.empty() || part.size() > 5 || part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        out = std::stoi(part);
        return out > 0;
    };
    int w = 0;
    int h = 0;
    // "720x1280" splits at index 3 into 720 and 1280; "0x10" is refused because each side must be
    // above 0.
    if (!whole(text.substr(0, x), w) || !whole(text.substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

std::string DefaultPrefsFile() {
    namespace fs = std::filesystem;
    fs::path base;
    // An empty variable counts as unset. With HOME=/home/u alone the result is
    // /home/u/.local/share/wedding/prefs.json; no folder is created here.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / ".local" / "share";
    } else {
        base = fs::temp_directory_path();
    }
    return (base / "wedding" / "prefs.json").string();
}

}  // namespace App
