#include "engine/content/ContentPath.h"

#include <algorithm>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// The answer with every link of both paths followed.
bool resolvedInside(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(path, ec);
    if (ec) return false;
    const fs::path base = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    const auto baseEnd = std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end()).first;
    return baseEnd == base.end() || (std::next(baseEnd) == base.end() && baseEnd->empty());
}

}  // namespace

bool IsInsideFolder(const fs::path& path, const fs::path& folder) {
    // A path written as the folder followed by plain names, none of them a link, lies where it is written:
    // inside. That asks the file system about the names below the folder only; any other path is resolved
    // whole.
    auto part = path.begin();
    for (auto own = folder.begin(); own != folder.end(); ++own, ++part) {
        if (own->empty() && std::next(own) == folder.end()) break;  // the folder was written with a last '/'
        if (part == path.end() || *part != *own) return resolvedInside(path, folder);
    }
    fs::path walked = folder;
    for (; part != path.end(); ++part) {
        if (part->empty() || *part == "." || *part == "..") return resolvedInside(path, folder);
        walked /= *part;
        std::error_code ec;
        const fs::file_type type = fs::symlink_status(walked, ec).type();
        if (type == fs::file_type::not_found) return true;  // nothing below it exists to lead anywhere
        if (ec || type == fs::file_type::symlink) return resolvedInside(path, folder);
    }
    return true;
}

bool IsPlainRelativePath(const std::string& path) {
    const fs::path p(path);
    if (p.is_absolute() || p.has_root_directory() || p.has_root_name()) return false;
    return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

}  // namespace Engine
