#include "app/Options.h"

#include <cstdlib>
#include <filesystem>

namespace App {

std::string DefaultContentDir(const std::string& executablePath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::weakly_canonical(fs::path(executablePath), ec);
    fs::path beside = exe.parent_path() / "content";
    if (fs::is_directory(beside / "Resources", ec)) return beside.string();
    return WEDDING_SOURCE_CONTENT_DIR;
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
