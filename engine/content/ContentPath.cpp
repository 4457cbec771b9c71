/*
 * Two containment tests: one resolves links on disk, the other looks only at the path's text.
 */
#include "engine/content/ContentPath.h"

#include <algorithm>

namespace Engine {

namespace fs = std::filesystem;

bool IsInsideFolder(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(path, ec);
    if (ec) return false;
    const fs::path base = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    // Compares whole parts, so /content2 is not inside /content. A folder ending in a slash has an
    // empty last part, which is allowed to differ.
    const auto baseEnd = std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end()).first;
    return baseEnd == base.end() || (std::next(baseEnd) == base.end() && baseEnd->empty());
}

bool IsPlainRelativePath(const std::string& path) {
    const fs::path p(path);
    if (p.is_absolute() || p.has_root_directory() || p.has_root_name()) return false;
    return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

}  // namespace Engine
