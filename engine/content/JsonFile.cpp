/*
 * Loads a whole content file into memory and parses it into a shared, read-only JSON value. An
 * unreadable file and malformed text each end in one logged line and a null pointer, so no parse
 * exception reaches the caller.
 */
#include "engine/content/JsonFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace Engine {

std::shared_ptr<const nlohmann::json> ReadJsonFile(const std::filesystem::path& path,
                                                   const std::string& displayName) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(displayName + ": cannot be read");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return std::make_shared<const nlohmann::json>(nlohmann::json::parse(text.str()));
    } catch (const nlohmann::json::exception& e) {
        Log::Error(displayName + ": not valid JSON (" + e.what() + ")");
        return nullptr;
    }
}

}  // namespace Engine
