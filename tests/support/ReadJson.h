#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/AssetDatabase.h"
#include "engine/content/JsonReader.h"
#include "engine/content/ReadContext.h"

namespace Testing {

// Binds the fields of `target` (an asset or a plain row) from a JSON literal, as content would. Asset
// references resolve against `assets` when it is given, and are left unresolved otherwise.
template <class T>
void ReadJson(T& target, const std::string& text, const Engine::AssetDatabase* assets = nullptr) {
    const nlohmann::json node = nlohmann::json::parse(text);
    Engine::PendingReferences references;
    Engine::ReadContext context;
    context.file = "test.json";
    context.references = &references;
    Engine::JsonReader reader(node, context, "");
    target.Fields(reader);
    if (assets) Engine::ResolveAssetReferences(references.assets, *assets);
}

}  // namespace Testing
