/*
 * Keeps asset paths inside the content root in two stages: Resolve judges only the path as
 * written, and Read checks where it really leads before loading it.
 */
#include "engine/content/ContentFiles.h"

#include <filesystem>

#include "engine/content/ContentPath.h"
#include "engine/core/RegularFile.h"

namespace Engine {

bool ContentFiles::IsContained(std::string_view relative) {
    const std::filesystem::path path(relative);
    if (path.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Compares whole components: "a..b.png" passes, while "Icons/../Heart.png" is refused although
    // it would end inside the folder.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

std::string ContentFiles::Resolve(std::string_view folder, std::string_view relative) {
    if (!IsContained(relative)) return {};
    std::filesystem::path path =
        s_root.empty() ? std::filesystem::path(folder) : std::filesystem::path(s_root) / folder;
    return (path / relative).string();
}

std::optional<std::string> ContentFiles::Read(const std::string& path, std::size_t maxBytes,
                                              std::string& reason) {
    // With no root set, Resolve's paths are relative to the working directory, so that is the
    // folder to stay within.
    if (!IsInsideFolder(path, s_root.empty() ? std::filesystem::path(".") : std::filesystem::path(s_root))) {
        reason = "it leads out of the content folder";
        return std::nullopt;
    }
    return RegularFile::Read(path, maxBytes, reason);
}

}  // namespace Engine
