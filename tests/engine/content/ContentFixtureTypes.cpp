/*
 * Binds the fixture types to their authored field names, records the calls the fixture components
 * receive and registers the types so that content can name them. The mover's callbacks add to one
 * shared list of calls, which tests read to check order.
 */
#include "ContentFixtureTypes.h"

#include "engine/content/PolymorphicFields.h"
#include "engine/content/TypeRegistry.h"

namespace Testing::Content {

// Plain values go straight to the visitor; enums, lists and nested rows, owned shapes and
// references each need their own binding helper.
void FixtureSettings::Fields(Engine::FieldVisitor& f) {
    f.Field("count", count);
    f.Field("big", big);
    f.Field("speed", speed);
    f.Field("ratio", ratio);
    f.Field("enabled", enabled);
    f.Field("title", title);
    f.Field("drag", drag);
    f.Field("offset", offset);
    f.Field("tint", tint);
    Engine::Bind(f, "kind", kind);
    Engine::Bind(f, "numbers", numbers);
    Engine::Bind(f, "row", row);
    Engine::Bind(f, "rows", rows);
    Engine::BindPolymorphic(f, "shape", shape);
    Engine::BindPolymorphic(f, "shapes", shapes);
    Engine::BindRef(f, "first", first);
    Engine::BindRefs(f, "nodes", nodes);
}

std::vector<std::string>& Calls() {
    // Created on first use and shared by the whole process, so a test clears it before it counts
    // calls.
    static std::vector<std::string> calls;
    return calls;
}

void FixtureMover::Fields(Engine::FieldVisitor& f) {
    f.Field("speed", speed);
    Engine::BindRef(f, "target", target);
    Engine::BindRef(f, "partner", partner);
    Engine::BindRef(f, "node", node);
    Engine::BindRefs(f, "targets", targets);
    Engine::BindRef(f, "pattern", pattern);
}

void FixtureMover::OnValidate() {
    // Noted at the moment of the call, since a look at partner afterwards could not tell whether
    // it was wired in time.
    partnerWhenValidated = partner != nullptr;
    Calls().push_back(gameObject().Name() + ".OnValidate");
}

void FixtureMover::Awake() {
    Calls().push_back(gameObject().Name() + ".Awake");
}

std::string FixtureContent(const std::string& name) {
    // The folder need not exist; one test asks for a missing one.
    return std::string(WEDDING_TEST_FIXTURES) + "/" + name;
}

}  // namespace Testing::Content

ENGINE_REGISTER_TYPE(Engine::Asset, Testing::Content::FixtureSettings);
ENGINE_REGISTER_TYPE(Engine::Asset, Testing::Content::FixtureNode);
ENGINE_REGISTER_TYPE(Engine::Asset, Testing::Content::FixtureOther);
// Shapes are registered under their own base class, apart from assets and components.
ENGINE_REGISTER_TYPE(Testing::Content::FixtureShape, Testing::Content::FixtureCircle);
ENGINE_REGISTER_TYPE(Testing::Content::FixtureShape, Testing::Content::FixtureSquare);
ENGINE_REGISTER_TYPE(Engine::Component, Testing::Content::FixtureMover);
ENGINE_REGISTER_TYPE(Engine::Component, Testing::Content::FixtureLabel);
