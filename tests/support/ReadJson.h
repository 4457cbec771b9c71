#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/JsonReader.h"
#include "engine/content/ReadContext.h"

namespace Testing {

// Binds the fields of `target` (an asset or a plain row) from a JSON literal, as content would; references
// are left unresolved.
template <class T>
void ReadJson(T& target, const std::string& text) {
    const nlohmann::json node = nlohmann::json::parse(text);
    Engine::PendingReferences references;
    Engine::ReadContext context;
    context.file = "test.json";
    context.references = &references;
    Engine::JsonReader reader(node, context, "");
    target.Fields(reader);
}

}  // namespace Testing
