#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Engine {

// The authored description a scene object was built from: its node in the parsed file (kept alive with
// the whole document), the file and the node's JSON path for messages, and the object's authored path
// (from the scene root, or from a prefab's root) that references inside a copy are matched against.
struct ObjectSource {
    std::shared_ptr<const nlohmann::json> document;
    const nlohmann::json* node = nullptr;
    std::string file;
    std::string field;
    std::string path;
};

}  // namespace Engine
