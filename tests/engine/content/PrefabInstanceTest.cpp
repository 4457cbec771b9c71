/*
 * Loads fixture scenes built from prefab instances and checks the resulting object tree by path.
 * Load points the shared Resources at a content folder and then has SceneLoader build the main
 * scene into the scene that the base fixture provides. The tests then look at three things: which
 * override wins, which object a path written in a prefab or a scene ends up pointing to, and what
 * is reported when content is wrong. Pointers are compared by identity, since instances of the
 * same prefab repeat the same names. Resources is shared state, so the fixture clears it at the
 * end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentFixtureTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "support/EngineTest.h"

namespace Testing::Content {
namespace {

// A fixture scene whose objects are instances of the fixture's prefabs, built and not started.
class PrefabInstances : public Testing::EngineTest {
  protected:
    // The content root must be set first, because LoadMain takes the scene and its prefabs from
    // there. The loader's result is not kept: these tests judge by the tree and the log.
    void Load(const std::string& content) {
        Engine::Resources::SetContentRoot(FixtureContent(content));
        Engine::SceneLoader::LoadMain(*scene);
    }
    // Runs before the base fixture's destructor, so the shared content is cleared while the
    // members of EngineTest still exist.
    ~PrefabInstances() override { Engine::Resources::Clear(); }

    Engine::GameObject& Object(const std::string& path) {
        Engine::GameObject* object = scene->Find(path);
        EXPECT_NE(object, nullptr) << path;
        static Engine::GameObject missing("missing");
        return object ? *object : missing;
    }
    // A missing label yields a text that none of the tests expects, so the caller's comparison
    // fails with a readable message instead of a null dereference.
    std::string Label(const std::string& path) {
        auto* label = Object(path).GetComponent<FixtureLabel>();
        return label ? label->text : "<no label>";
    }
    // Works like Object: a missing component fails the test, and a shared static mover is returned
    // so that the caller can still read fields.
    FixtureMover& Mover(const std::string& path) {
        auto* mover = Object(path).GetComponent<FixtureMover>();
        EXPECT_NE(mover, nullptr) << path;
        static FixtureMover missing;
        return mover ? *mover : missing;
    }
    // Lists direct children only, in sibling order, so comparing the result checks order as well
    // as presence.
    static std::vector<std::string> Names(const Engine::GameObject& object) {
        std::vector<std::string> names;
        for (const auto& child : object.Children()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(PrefabInstances, AnInstanceTakesItsPrefabWithItsOverridesOfFieldsAndOfNestedChildren) {
    Load("prefab_instances");
    Engine::GameObject& gold = Object("World/Gold");
    // Gold carries overrides at each level: its own active flag and position, its components'
    // fields, and the title two levels down. Badge, checked below, shows the same prefab without
    // them.
    EXPECT_FALSE(gold.ActiveSelf());
    EXPECT_EQ(gold.transform().LocalPosition(), glm::vec3(1, 0, 0));
    EXPECT_EQ(gold.Components().size(), 2u);  // overridden in place, not added
    EXPECT_EQ(Label("World/Gold"), "gold");
    EXPECT_FLOAT_EQ(Mover("World/Gold").speed, 5.0f);
    EXPECT_EQ(Names(gold), (std::vector<std::string>{"Panel", "Extra"}));
    EXPECT_EQ(Label("World/Gold/Extra"), "extra");
    EXPECT_EQ(Object("World/Gold/Panel").transform().LocalPosition(), glm::vec3(0, 2, 0));
    EXPECT_EQ(Label("World/Gold/Panel"), "panel");  // not overridden: the prefab's
    // Ribbon belongs to Panel and not to Gold, so the list of Gold's own children above does not
    // show it.
    EXPECT_EQ(Names(Object("World/Gold/Panel")), (std::vector<std::string>{"Title", "Ribbon"}));
    EXPECT_EQ(Label("World/Gold/Panel/Title"), "GOLD");

    // Without overrides: the prefab as authored, named after its root.
    EXPECT_TRUE(Object("World/Badge").ActiveSelf());
    EXPECT_EQ(Label("World/Badge"), "badge");
    EXPECT_EQ(Label("World/Badge/Panel/Title"), "title");
    EXPECT_FLOAT_EQ(Mover("World/Badge").speed, 2.0f);

    // A prefab holding instances: the scene's override beats the prefab's own override of its instance.
    EXPECT_EQ(Label("World/Row/Left/Panel/Title"), "scene");
    EXPECT_EQ(Label("World/Row/Left/Panel"), "left panel");
    EXPECT_EQ(Label("World/Row/Right/Panel/Title"), "title");
    EXPECT_EQ(Object("World/Row/Right").transform().LocalPosition(), glm::vec3(3, 0, 0));
    EXPECT_FALSE(Object("World/Row/Right/Panel").ActiveSelf());
    EXPECT_TRUE(Object("World/Row/Left/Panel").ActiveSelf());
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(PrefabInstances, PathsInsideAPrefabNameTheInstanceAndPathsFromTheSceneReachIntoIt) {
    Load("prefab_instances");
    FixtureMover& gold = Mover("World/Gold");
    // Here and for Badge below, the same field of the same prefab resolves to a different object:
    // each instance gets its own title. Resolving against the prefab's tree, or against the first
    // match in the scene, would break one of the two.
    EXPECT_EQ(gold.target, &Object("World/Gold/Panel/Title"));
    EXPECT_EQ(gold.partner, &Mover("Board"));  // overridden from the scene, by a scene path
    // One list can mix both kinds of target: an object inside the instance and a root object of
    // the scene.
    EXPECT_EQ(gold.targets,
              (std::vector<Engine::GameObject*>{&Object("World/Gold/Panel"), &Object("Stand")}));
    FixtureMover& plain = Mover("World/Badge");
    EXPECT_EQ(plain.target, &Object("World/Badge/Panel/Title"));
    // A mover may name its own object as partner, and in an instance that has to come back as the
    // instance's mover.
    EXPECT_EQ(plain.partner, &plain);

    // Nested: each prefab's paths name its own instance.
    EXPECT_EQ(Mover("World/Row").target, &Object("World/Row/Right/Panel/Title"));
    EXPECT_EQ(Mover("World/Row/Right").partner, &Mover("World/Row/Left"));
    EXPECT_EQ(Mover("World/Row/Right").target, &Object("World/Row/Right/Panel/Title"));
    EXPECT_EQ(Mover("World/Row/Left").target, &Object("World/Row/Left/Panel/Title"));

    FixtureMover& board = Mover("Board");
    // Board is outside all the instances, so its references show that a scene path can go down
    // through an instance, even a nested one such as World/Row/Left, as through ordinary objects.
    EXPECT_EQ(board.target, &Object("World/Gold/Panel/Title"));
    EXPECT_EQ(board.targets, (std::vector<Engine::GameObject*>{&Object("World/Gold/Panel/Ribbon"),
                                                               &Object("World/Row/Left/Panel"),
                                                               &Object("World/Gold/Extra")}));
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(PrefabInstances, ACopyOfAnInstanceKeepsItsOverridesAndPointsAtItsOwnObjects) {
    Load("prefab_instances");
    scene->Start();
    // Copies the instance from the live scene, not from the prefab, and places the copy under
    // Stand. That is why the overridden texts "gold" and "GOLD" are expected below.
    Engine::GameObject* copy = Engine::Instantiate(Object("World/Gold"), Object("Stand"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Gold");
    EXPECT_EQ(copy->GetComponent<FixtureLabel>()->text, "gold");
    // FindPath starts at the copy itself, so the path leaves out the copy's own name, unlike the
    // scene paths used elsewhere.
    Engine::GameObject* title = copy->FindPath("Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<FixtureLabel>()->text, "GOLD");
    EXPECT_NE(copy->FindPath("Panel/Ribbon"), nullptr);
    auto* mover = copy->GetComponent<FixtureMover>();
    // References are treated by where they point: a target inside the copied tree moves to the
    // copy's matching object, while the partner, which lies outside it, still points at the
    // original Board.
    EXPECT_EQ(mover->target, title);
    EXPECT_EQ(mover->partner, &Mover("Board"));
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(PrefabInstances, AMissingPrefabACycleAndOverridesOfWhatDoesNotExistAreOneLineEach) {
    Load("prefab_faults");
    const std::string root = FixtureContent("prefab_faults");
    // The bracket is left open so that each expected line supplies the child's index. Indexes are
    // those of the authored list: the refused child 0 is not built, yet Ace is still reported as
    // child 2.
    const std::string scenePrefix = root + "/Scenes/Main.json: objects[0].children[";
    // Comparing whole lists fixes the order and the count, so a fault reported twice fails as
    // surely as one not reported. The fault in the prefab's own file comes before those of the
    // scene.
    EXPECT_EQ(
        log.Lines(),
        (std::vector<std::string>{
            root + "/Prefabs/Loop.json: children[1].prefab: prefab 'Loop' includes itself (Loop > Loop); "
                   "the instance is refused",
            scenePrefix + "0].prefab: no prefab named 'Nowhere/Deck'",
            scenePrefix + "2].components[0].txt: no such field to override",
            scenePrefix + "2].overrides.Face/.prefab: an override cannot make the object another prefab's",
            scenePrefix + "2].overrides.Back: no child 'Back' to override",
            scenePrefix + "2].overrides.Face.actve: no such field to override",
            scenePrefix + "2].overrides.Face/Corner: no child 'Corner' to override",
        }));
    // The rest stands: the loop without its repeat, the overrides that fit, the objects after them.
    EXPECT_EQ(Names(Object("Table")), (std::vector<std::string>{"Loop", "Ace", "After"}));
    EXPECT_EQ(Names(Object("Table/Loop")), std::vector<std::string>{"Inner"});
    EXPECT_EQ(Label("Table/Ace"), "ace");
    EXPECT_EQ(Label("Table/Ace/Face"), "face");
    EXPECT_EQ(Label("Table/After"), "after");
    // The stored prefab is checked as well as the instance in the scene: the refused repeat must
    // be missing from the prefab's own tree, too.
    EXPECT_EQ(Names(*Engine::Resources::Assets().FindPrefab("Loop")->Root()),
              std::vector<std::string>{"Inner"});
}

}  // namespace
}  // namespace Testing::Content
