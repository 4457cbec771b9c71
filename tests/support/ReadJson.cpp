/*
 * Parses JSON text and hands the caller's function a reader over it, with the node, context and
 * pending references living only for the call.
 */
#include "support/ReadJson.h"

#include <nlohmann/json.hpp>

#include "engine/content/AssetDatabase.h"
#include "engine/content/JsonReader.h"
#include "engine/content/ReadContext.h"

namespace Testing {

void ReadJson(const std::function<void(Engine::FieldVisitor&)>& bind, const std::string& text,
              const Engine::AssetDatabase* assets) {
    const nlohmann::json node = nlohmann::json::parse(text);
    Engine::PendingReferences references;
    Engine::ReadContext context;
    context.file = "test.json";
    context.references = &references;
    Engine::JsonReader reader(node, context, "");
    bind(reader);
    // Runs after bind, since binding comes first and may add references.
    if (assets) Engine::ResolveAssetReferences(references.assets, *assets);
}

}  // namespace Testing
