/*
 * Parses JSON text, lets the caller's function bind fields from it, and then fills in the asset
 * references that the reading put aside.
 */
#include "support/AuthoredFields.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/JsonReader.h"
#include "engine/content/ReadContext.h"

namespace Testing {

void ReadAuthored(const std::function<void(Engine::FieldVisitor&)>& bind, std::string_view json,
                  const std::map<std::string, Engine::Asset*>& assets) {
    const nlohmann::json node = nlohmann::json::parse(json);
    Engine::PendingReferences references;
    Engine::ReadContext context{"test fixture", &references, false, true};
    Engine::JsonReader reader(node, context, "");
    bind(reader);
    for (const Engine::PendingReference& reference : references.assets) {
        auto it = assets.find(reference.target);
        // An id absent from the map fails the test and returns at once, so this reference and
        // those after it stay unassigned.
        ASSERT_TRUE(it != assets.end()) << "no fixture asset " << reference.target;
        reference.assignAsset(it->second);
    }
}

}  // namespace Testing
