/*
 * Checks how ComponentExtension copies the declared fields of one component onto another, and how
 * it adds a copy of a component to a different object. The camera and CopyProbe tests compare
 * values field by field, and the mismatch tests check that a refused copy returns null and changes
 * neither side. CopyProbe can be made by its name, which AddComponent needs, while UnnamedProbe
 * takes the path where that fails.
 */
#include "framework/extensions/ComponentExtension.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "framework/utilities/SerializableDictionaryBase.h"
#include "support/EngineTest.h"

namespace Testing {

// A component with a value, a reference, a table and one thing it does not declare as a field.
struct CopyProbe : Engine::Component {
    std::string title = "probe";
    Engine::Camera* view = nullptr;
    Quillon::Utilities::SerializableDictionaryBase<std::string, int> scores;
    // Left out of Fields, so a copy must not touch it. A plain assignment of the whole object
    // would overwrite it and be caught here.
    std::string notAField = "own";
    // Keeps the title as it was when Awake ran, which tells a copy made before waking from one
    // made after.
    std::string titleWhenAwake;

    void Fields(Engine::FieldVisitor& f) override {
        f.Field("title", title);
        Engine::BindRef(f, "view", view);
        Engine::Bind(f, "scores", scores);
    }
    void Awake() override { titleWhenAwake = title; }
};
ENGINE_REGISTER_TYPE(Engine::Component, Testing::CopyProbe);

// Not registered: it cannot be made by its name.
struct UnnamedProbe : Engine::Component {
    int value = 1;
    void Fields(Engine::FieldVisitor& f) override { f.Field("value", value); }
};

}  // namespace Testing

namespace {

using Quillon::Extensions::ComponentExtension;
using Testing::CopyProbe;

class ComponentCopy : public Testing::EngineTest {
  protected:
    Engine::GameObject& root = scene->CreateRoot("Root");
};

TEST_F(ComponentCopy, GetCopyOfCopiesEveryDeclaredFieldAndAnswersTheTarget) {
    auto& camera = root.AddComponent<Engine::Camera>();
    camera.fieldOfView = 35.0f;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 80.0f;
    camera.backgroundColor = {0.2f, 0.4f, 0.6f, 1.0f};
    camera.depth = 3.0f;
    auto& other = root.CreateChild("Other").AddComponent<Engine::Camera>();

    EXPECT_EQ(ComponentExtension::GetCopyOf(other, camera), &other);
    EXPECT_EQ(other.fieldOfView, 35.0f);
    EXPECT_EQ(other.nearClipPlane, 0.5f);
    EXPECT_EQ(other.farClipPlane, 80.0f);
    EXPECT_EQ(other.backgroundColor, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(other.depth, 3.0f);
    // Copying changes field values and leaves the target on its own object.
    EXPECT_EQ(&other.gameObject(), root.FindChild("Other"));

    auto& source = root.AddComponent<CopyProbe>();
    source.title = "copied";
    source.view = &camera;
    source.scores.Add("bride", 3);
    source.scores.Add("groom", 5);
    source.notAField = "source's own";
    auto& target = root.CreateChild("Target").AddComponent<CopyProbe>();
    // A key the source lacks. The copied table replaces the old one, so the target ends with bride
    // 3 and groom 5 and no trace of this entry.
    target.scores.Add("stale", 1);

    EXPECT_EQ(ComponentExtension::GetCopyOf(target, source), &target);
    EXPECT_EQ(target.title, "copied");
    // A reference is copied as a reference: both probes now point to the same camera.
    EXPECT_EQ(target.view, &camera);
    EXPECT_EQ(target.scores.Keys(), (std::vector<std::string>{"bride", "groom"}));
    EXPECT_EQ(target.scores.Values(), (std::vector<int>{3, 5}));
    EXPECT_EQ(target.notAField, "own");
    // The source still has its two entries, so the table was copied and not moved out of it.
    EXPECT_EQ(source.scores.Count(), 2u);
    EXPECT_TRUE(log.Empty());
}

TEST_F(ComponentCopy, ComponentsOfDifferentClassesGiveNothingAndStayAsTheyWere) {
    auto& camera = root.AddComponent<Engine::Camera>();
    camera.fieldOfView = 35.0f;
    auto& light = root.AddComponent<Engine::Light>();
    light.intensity = 2.0f;
    auto& probe = root.AddComponent<CopyProbe>();
    probe.title = "kept";

    EXPECT_EQ(ComponentExtension::GetCopyOf(light, camera), nullptr);
    EXPECT_EQ(ComponentExtension::GetCopyOf(camera, light), nullptr);
    EXPECT_EQ(ComponentExtension::GetCopyOf(probe, camera), nullptr);
    EXPECT_EQ(camera.fieldOfView, 35.0f);
    EXPECT_EQ(light.intensity, 2.0f);
    EXPECT_EQ(probe.title, "kept");

    // A class and one derived from it are different classes too.
    struct DerivedProbe : CopyProbe {};
    DerivedProbe derived;
    derived.title = "derived";
    // Both objects can be passed as a CopyProbe, so the refusal has to come from their classes at
    // run time. It holds in both directions, base to derived and derived to base.
    EXPECT_EQ(ComponentExtension::GetCopyOf<CopyProbe>(probe, derived), nullptr);
    EXPECT_EQ(ComponentExtension::GetCopyOf<CopyProbe>(derived, probe), nullptr);
    EXPECT_EQ(probe.title, "kept");
    EXPECT_EQ(derived.title, "derived");
}

TEST_F(ComponentCopy, AddComponentAddsTheSourcesOwnClassWhichWakesWithTheCopiedFields) {
    auto& holder = root.CreateChild("Holder");
    auto& source = holder.AddComponent<CopyProbe>();
    source.title = "copied";
    source.scores.Add("priest", 2);
    auto& destination = root.CreateChild("Destination");
    // The scene is already running when the copy is added, so the new component wakes inside
    // AddComponent. The fields must be filled in before that, or titleWhenAwake would hold the
    // default "probe".
    scene->Start();

    // Through its base class the source still gives a copy of its own class.
    Engine::Component& asComponent = source;
    Engine::Component* added = ComponentExtension::AddComponent(destination, asComponent);
    auto* probe = dynamic_cast<CopyProbe*>(added);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(&probe->gameObject(), &destination);
    EXPECT_EQ(destination.GetComponent<CopyProbe>(), probe);
    EXPECT_EQ(probe->title, "copied");
    EXPECT_EQ(probe->titleWhenAwake, "copied");
    EXPECT_EQ(probe->scores.At("priest"), 2);
    // The source stays on its holder, which gains no second component.
    EXPECT_EQ(holder.Components().size(), 1u);
    EXPECT_TRUE(log.Empty());
}

TEST_F(ComponentCopy, AddComponentOfAClassThatCannotBeMadeByNameLogsAndAddsNothing) {
    Testing::UnnamedProbe unnamed;
    EXPECT_EQ(ComponentExtension::AddComponent(root, unnamed), nullptr);
    EXPECT_TRUE(root.Components().empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    // The log names the class with dots between namespace and type, not with the C++ double colon.
    EXPECT_NE(log.Lines()[0].find("Testing.UnnamedProbe"), std::string::npos) << log.Lines()[0];
}

}  // namespace
