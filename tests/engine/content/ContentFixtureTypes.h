#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// Authored types that exist only for the content-loading tests. Their registered names start with
// "Fixture" so that they never clash with the game's own types, which the test executable links too.
namespace Testing::Content {

#define TESTING_FIXTURE_KINDS(X) \
    X(First, 0)                  \
    X(Second, 1)                 \
    X(Third, 5)
ENGINE_NAMED_ENUM(FixtureKind, TESTING_FIXTURE_KINDS);

struct FixtureRow {
    std::string name = "row";
    float weight = 2.0f;
    void Fields(Engine::FieldVisitor& f) {
        f.Field("name", name);
        f.Field("weight", weight);
    }
};

// A polymorphic family of owned rows.
struct FixtureShape {
    virtual ~FixtureShape() = default;
    virtual void Fields(Engine::FieldVisitor&) {}
};
struct FixtureCircle : FixtureShape {
    float radius = 1.0f;
    void Fields(Engine::FieldVisitor& f) override { f.Field("radius", radius); }
};
struct FixtureSquare : FixtureShape {
    float side = 1.0f;
    void Fields(Engine::FieldVisitor& f) override { f.Field("side", side); }
};

struct FixtureNode : Engine::Asset {
    std::string label;
    FixtureNode* next = nullptr;
    void Fields(Engine::FieldVisitor& f) override {
        f.Field("label", label);
        Engine::BindRef(f, "next", next);
    }
};

// A different asset class, for references of the wrong class.
struct FixtureOther : Engine::Asset {};

struct FixtureSettings : Engine::Asset {
    int count = 7;
    long long big = 9;
    float speed = 1.5f;
    double ratio = 0.25;
    bool enabled = true;
    std::string title = "untitled";
    glm::vec2 drag{1.0f, 1.0f};
    glm::vec3 offset{0.0f, 1.0f, 0.0f};
    glm::vec4 tint{1.0f, 1.0f, 1.0f, 1.0f};
    FixtureKind kind = FixtureKind::Second;
    std::vector<int> numbers{1, 2};
    FixtureRow row;
    std::vector<FixtureRow> rows;
    std::unique_ptr<FixtureShape> shape;
    std::vector<std::unique_ptr<FixtureShape>> shapes;
    FixtureNode* first = nullptr;
    std::vector<FixtureNode*> nodes;

    // What OnAfterLoad found: references are already resolved when it runs.
    std::string firstLabelAfterLoad;

    void Fields(Engine::FieldVisitor& f) override;
    void OnAfterLoad() override { firstLabelAfterLoad = first ? first->label : "<null>"; }
};

// Every call the fixture components receive, in order, as "Object.Call".
std::vector<std::string>& Calls();

struct FixtureMover : Engine::Component {
    float speed = 1.0f;
    Engine::GameObject* target = nullptr;
    FixtureMover* partner = nullptr;
    FixtureNode* node = nullptr;
    std::vector<Engine::GameObject*> targets;
    FixtureMover* pattern = nullptr;  // a prefab's component

    // What OnValidate found: references are wired before validation.
    bool partnerWhenValidated = false;

    void Fields(Engine::FieldVisitor& f) override;
    void OnValidate() override;
    void Awake() override;
};

struct FixtureLabel : Engine::Component {
    std::string text = "label";
    void Fields(Engine::FieldVisitor& f) override { f.Field("text", text); }
};

// The folder of fixture content named `name` under tests/fixtures/.
std::string FixtureContent(const std::string& name);

}  // namespace Testing::Content
