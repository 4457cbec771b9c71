#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Engine {

// Reads and parses one content file. Null, with one log line naming the file, when it cannot be read or
// is not valid JSON.
std::shared_ptr<const nlohmann::json> ReadJsonFile(const std::filesystem::path& path,
                                                   const std::string& displayName);

}  // namespace Engine
