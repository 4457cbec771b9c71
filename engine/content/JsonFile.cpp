#include "engine/content/JsonFile.h"

#include <nlohmann/json.hpp>

#include "engine/content/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace Engine {

std::shared_ptr<const nlohmann::json> ReadJsonFile(const std::filesystem::path& path,
                                                   const std::string& displayName) {
    // Content is read whole and checked first: a FIFO or a device in place of a file is refused at once.
    std::string reason;
    const std::optional<std::string> text = RegularFile::Read(path.string(), MaxContentFileBytes, reason);
    if (!text) {
        Log::Error(displayName + ": cannot be read (" + reason + ")");
        return nullptr;
    }
    try {
        return std::make_shared<const nlohmann::json>(ParseJson(*text));
    } catch (const nlohmann::json::exception& e) {
        Log::Error(displayName + ": not valid JSON (" + e.what() + ")");
        return nullptr;
    }
}

}  // namespace Engine
