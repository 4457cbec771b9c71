#include "app/Options.h"

#include <fmt/format.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "app/TapScript.h"

namespace App {

namespace {

// False, with its line, when the option's value is below 0 (or not a number at all).
bool notNegative(const char* option, double value) {
    if (value >= 0.0) return true;
    std::fprintf(stderr, "%s wants a value of 0 or more, not %s\n", option, fmt::format("{}", value).c_str());
    return false;
}

}  // namespace

bool Validate(Options& options) {
    std::vector<std::pair<const char*, double>> values;
    if (options.levels) values.emplace_back("--levels", *options.levels);
    if (options.frames) values.emplace_back("--frames", static_cast<double>(*options.frames));
    if (options.seconds) values.emplace_back("--seconds", *options.seconds);
    for (const ScriptedTap& tap : options.taps) values.emplace_back("--at", tap.at);
    for (const Screenshot& shot : options.screenshots) values.emplace_back("--at", shot.at);
    for (const auto& [option, value] : values)
        if (!notNegative(option, value)) return false;
    if (options.startLevel && *options.startLevel < 1) {
        std::fprintf(stderr, "--level wants a level number of 1 or more, not %d\n", *options.startLevel);
        return false;
    }
    std::error_code ec;
    if (!options.contentDir.empty() && !std::filesystem::is_directory(options.contentDir, ec)) {
        std::fprintf(stderr, "--content: there is no folder %s\n", options.contentDir.c_str());
        return false;
    }
    // The reader names the file and the line when it refuses.
    return options.tapScript.empty() || TapScript::ReadFile(options.tapScript, options.taps);
}

std::string DefaultContentDir(const std::string& executablePath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::weakly_canonical(fs::path(executablePath), ec);
    fs::path beside = exe.parent_path() / "content";
    if (fs::is_directory(beside / "Resources", ec)) return beside.string();
    return WEDDING_SOURCE_CONTENT_DIR;
}

bool ParseSafeAreaInsets(const std::string& text, std::array<int, 4>& insets) {
    std::array<int, 4> read{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const std::size_t comma = i + 1 < read.size() ? text.find(',', start) : text.size();
        if (comma == std::string::npos) return false;
        const std::string part = text.substr(start, comma - start);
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
    if (!whole(text.substr(0, x), w) || !whole(text.substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

std::string DefaultPrefsFile() {
    namespace fs = std::filesystem;
    fs::path base;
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
