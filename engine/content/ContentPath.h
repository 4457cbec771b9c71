#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// Whether `path`, with every link followed, lies inside `folder` (links followed too). A path that does not
// exist is judged by what exists of it.
bool IsInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder);

// Whether a path written in code or content stays below the folder it is relative to: not absolute and no
// ".." among its parts.
bool IsPlainRelativePath(const std::string& path);

}  // namespace Engine
