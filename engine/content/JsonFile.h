#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Engine {

// The largest content file read: far beyond any the game ships, short of a file that never ends.
inline constexpr std::size_t MaxContentFileBytes = 64u << 20;

// Reads and parses one content file. Null, with one log line naming the file, when it cannot be read (not
// a regular file, larger than MaxContentFileBytes) or is not valid JSON. Never blocks.
std::shared_ptr<const nlohmann::json> ReadJsonFile(const std::filesystem::path& path,
                                                   const std::string& displayName);

}  // namespace Engine
