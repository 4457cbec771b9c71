/*
 * Checks how Engine::SceneLoader turns a content folder into scene objects, and keeps two stages
 * apart: loading builds and links the objects, Start then runs their callbacks. The fixture points
 * the shared Resources at a fixture folder and loads its main scene, after which the tests look
 * objects up by path and read their fields. Two records serve as evidence, Calls() for component
 * callbacks and the log for reported faults.
 */
#include "engine/content/SceneLoader.h"

#include <gtest/gtest.h>

#include <string>

#include "ContentFixtureTypes.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "support/EngineTest.h"

namespace Testing::Content {
namespace {

// A fixture scene built from content, not yet started.
class SceneLoading : public Testing::EngineTest {
  protected:
    // The content root has to be set before LoadMain, which reads from it. Calls() is emptied in
    // between, so it holds only what this load causes. The result is kept rather than asserted,
    // since an ASSERT here would leave this helper and not the test.
    void Load(const std::string& content) {
        Engine::Resources::SetContentRoot(FixtureContent(content));
        Calls().clear();
        loaded = Engine::SceneLoader::LoadMain(*scene);
    }
    // Resources is reached through static functions, so what one test set up would still be there
    // for the next.
    ~SceneLoading() override { Engine::Resources::Clear(); }

    Engine::GameObject& Object(const std::string& path) {
        Engine::GameObject* object = scene->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    bool loaded = false;
};

TEST_F(SceneLoading, BuildsObjectsWithTheirFlagsTransformsAndComponents) {
    Load("content_loading");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(scene->Roots().size(), 2u);
    Engine::GameObject& world = Object("World");
    EXPECT_EQ(world.Layer(), 3);
    EXPECT_EQ(world.transform().LocalPosition(), glm::vec3(1, 2, 3));
    // A quarter turn about y takes (1, 0, 0) to (0, 0, -1). Turning a vector avoids comparing
    // quaternions, where q and -q stand for the same rotation.
    const glm::vec3 turned =
        world.transform().LocalRotation() * glm::vec3(1, 0, 0);  // a quarter turn about y
    EXPECT_NEAR(turned.x, 0.0f, 1e-5);
    EXPECT_NEAR(turned.z, -1.0f, 1e-5);
    EXPECT_EQ(world.transform().LocalScale(), glm::vec3(2, 2, 2));
    EXPECT_EQ(world.ChildCount(), 2u);
    EXPECT_EQ(world.Child(0).Name(), "Stage");
    EXPECT_TRUE(world.ActiveSelf());
    EXPECT_FALSE(Object("World/Hidden").ActiveSelf());
    EXPECT_EQ(Object("World/Hidden").Layer(), 0);
    EXPECT_EQ(Object("World/Stage").transform().LocalScale(), glm::vec3(1, 1, 1));

    auto* mover = world.GetComponent<FixtureMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->speed, 4.0f);
    EXPECT_EQ(Object("World/Stage").GetComponent<FixtureLabel>()->text, "stage");
    EXPECT_FLOAT_EQ(Object("World/Hidden").GetComponent<FixtureMover>()->speed, 1.0f);  // absent: the default
    EXPECT_TRUE(Calls().empty());                                                       // built, not started
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(SceneLoading, ReferencesResolveOnceTheWholeSceneStandsAndBeforeValidation) {
    Load("content_loading");
    Engine::GameObject& world = Object("World");
    auto* mover = world.GetComponent<FixtureMover>();
    auto* hidden = Object("World/Hidden").GetComponent<FixtureMover>();
    // The two movers point at each other, so no building order could satisfy both on the way; the
    // links can only be filled in once both exist.
    EXPECT_EQ(mover->partner, hidden);                    // an inactive object, declared later
    EXPECT_EQ(mover->target, &Object("Pools/Template"));  // a later root
    EXPECT_EQ(hidden->partner, mover);
    // An empty entry keeps its place in the list as null instead of being dropped, so the other
    // entries keep their indexes.
    EXPECT_EQ(mover->targets,
              (std::vector<Engine::GameObject*>{&Object("World/Stage"), nullptr, &Object("Pools")}));
    EXPECT_EQ(mover->node, Engine::Resources::Assets().Find("node-b"));
    ASSERT_NE(mover->pattern, nullptr);
    // The field holds the component on the prefab's own root, not one on a copy placed in the
    // scene.
    EXPECT_EQ(&mover->pattern->gameObject(), Engine::Resources::Assets().FindPrefab("Guest")->Root());

    scene->Start();
    EXPECT_TRUE(mover->partnerWhenValidated);
    EXPECT_TRUE(hidden->partnerWhenValidated);
    // Each OnValidate comes before the first Awake. Hidden is inactive, so it is validated but not
    // awakened.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"World.OnValidate", "Hidden.OnValidate",
                                                 "Template.OnValidate", "World.Awake"}));
    EXPECT_TRUE(log.Empty());
}

TEST_F(SceneLoading, FaultsAreReportedByFileAndFieldAndTheRestIsBuilt) {
    Load("content_faults");
    ASSERT_TRUE(loaded);
    const std::string file = FixtureContent("content_faults") + "/Scenes/Main.json: ";
    std::vector<std::string> sceneLines;
    // Only lines that start with the scene's path are kept, and the path is cut off, so the
    // expected texts do not depend on where the fixtures lie.
    for (const std::string& line : log.Lines())
        if (line.rfind(file, 0) == 0) sceneLines.push_back(line.substr(file.size()));
    // The order shows the two passes: the first three lines arise while objects are built, the
    // last three, all about references, after that. So children[1] is reported before
    // components[2].node.
    EXPECT_EQ(sceneLines,
              (std::vector<std::string>{
                  "objects[0].components[0]: unknown component type 'FixtureGhost'",  // once, not twice
                  "objects[0].components[2].speed: expected a number",
                  "objects[0].children[1]: expected an object",
                  "objects[0].components[2].node: no asset with id 'missing-node'",
                  "objects[0].components[2].target: no object at 'Root/Nowhere'",
                  "objects[0].components[2].partner: 'Root/Label' has no component of the class this "
                  "field holds",
              }));
    Engine::GameObject& root = Object("Root");
    // Entry 0 has an unknown type and adds nothing. Entry 2 is kept in spite of its bad fields,
    // which hold their defaults: speed 1 and null references.
    ASSERT_EQ(root.Components().size(), 2u);
    auto* mover = root.GetComponent<FixtureMover>();
    EXPECT_FLOAT_EQ(mover->speed, 1.0f);
    EXPECT_EQ(mover->target, nullptr);
    EXPECT_EQ(mover->partner, nullptr);
    EXPECT_EQ(root.GetComponent<FixtureLabel>()->text, "kept");
    EXPECT_EQ(root.ChildCount(), 1u);
}

TEST_F(SceneLoading, AMissingSceneFileIsReportedAndBuildsNothing) {
    Engine::Resources::SetContentRoot(FixtureContent("no_such_folder"));
    // Leaves only what LoadMain itself logs for the exact comparison below.
    log.Clear();
    EXPECT_FALSE(Engine::SceneLoader::LoadMain(*scene));
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{FixtureContent("no_such_folder") +
                                       "/Scenes/Main.json: cannot be read (No such file or directory)"});
    EXPECT_TRUE(scene->Roots().empty());
}

}  // namespace
}  // namespace Testing::Content
