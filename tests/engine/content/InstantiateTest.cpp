/*
 * Copies prefabs and scene objects into a running scene and checks where the references of each
 * copy lead. References inside the copied tree must point into the copy, while those to other
 * scene objects or to assets keep their target. The fixture loads and starts the scene first, so a
 * copy that is active under an active parent wakes at once, and the shared call list shows when
 * validation and waking happen.
 */
#include "engine/content/Instantiate.h"

#include <gtest/gtest.h>

#include <string>

#include "ContentFixtureTypes.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "support/EngineTest.h"

namespace Testing::Content {
namespace {

// The fixture scene, built and started, with its prefabs loaded.
class Instantiating : public Testing::EngineTest {
  protected:
    Instantiating() {
        // The content root has to be set before the scene is loaded, since the scene and its
        // prefabs come from there.
        Engine::Resources::SetContentRoot(FixtureContent("content_loading"));
        Engine::SceneLoader::LoadMain(*scene);
        scene->Start();
        // Drops the calls made while the scene was built and started, leaving only those caused by
        // the copies.
        Calls().clear();
    }
    ~Instantiating() override { Engine::Resources::Clear(); }
    // Find's result is used without a check, so the path has to exist in the fixture scene.
    Engine::GameObject& Object(const std::string& path) { return *scene->Find(path); }
};

TEST_F(Instantiating, APrefabCopyPointsAtItsOwnObjectsAndAtTheScene) {
    Engine::Prefab* guest = Engine::Resources::Assets().FindPrefab("Guest");
    ASSERT_NE(guest, nullptr);
    Engine::GameObject* copy = Engine::Instantiate(*guest, Object("World"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), &Object("World"));
    EXPECT_EQ(copy->Name(), "Guest");
    EXPECT_EQ(copy->transform().LocalPosition(), glm::vec3(0, 0, 5));
    auto* mover = copy->GetComponent<FixtureMover>();
    Engine::GameObject* hat = copy->FindChild("Hat");
    ASSERT_TRUE(mover && hat);
    EXPECT_EQ(mover->target, hat);
    EXPECT_EQ(mover->partner, mover);
    // One list holds both kinds of reference: the hat is the copy's own, the stage is the one in
    // the scene.
    EXPECT_EQ(mover->targets, (std::vector<Engine::GameObject*>{hat, &Object("World/Stage")}));
    EXPECT_EQ(mover->node, Engine::Resources::Assets().Find("node-a"));

    // Authored inactive: validated with its references wired, woken only when switched on.
    EXPECT_EQ(Calls(), std::vector<std::string>{"Guest.OnValidate"});
    EXPECT_TRUE(mover->partnerWhenValidated);
    copy->SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Guest.OnValidate", "Guest.Awake"}));

    Engine::GameObject* second = Engine::Instantiate(*guest, Object("World"));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, copy);
    // Each copy gets a hat of its own, shared neither with the first copy nor with the template.
    EXPECT_EQ(second->GetComponent<FixtureMover>()->target, second->FindChild("Hat"));
    // The template itself stays dormant and keeps pointing into itself.
    auto* pattern = guest->Root()->GetComponent<FixtureMover>();
    EXPECT_EQ(pattern->target, guest->Root()->FindChild("Hat"));
    EXPECT_FALSE(pattern->HasAwoken());
    EXPECT_TRUE(log.Empty());
}

TEST_F(Instantiating, ACopyOfASceneObjectMapsReferencesInsideItToTheCopy) {
    Engine::GameObject& original = Object("Pools/Template");
    auto* originalMover = original.GetComponent<FixtureMover>();
    // Given a component, Instantiate copies its whole object and returns the matching component of
    // the copy.
    auto* mover = Engine::Instantiate(*originalMover, Object("Pools"));  // the copy's component in its place
    ASSERT_NE(mover, nullptr);
    Engine::GameObject& copy = mover->gameObject();
    EXPECT_NE(&copy, &original);
    EXPECT_EQ(copy.Parent(), &Object("Pools"));
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(mover->target, copy.FindChild("Part"));
    EXPECT_EQ(mover->partner, mover);
    // The stage lies outside the copied object, so original and copy refer to the same one.
    EXPECT_EQ(mover->targets, std::vector<Engine::GameObject*>{&Object("World/Stage")});
    // Copying must leave the original's own references as they were.
    EXPECT_EQ(originalMover->target, original.FindChild("Part"));

    // A copy of the copy still maps into itself.
    auto* again = Engine::Instantiate(*mover, Object("World"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->target, again->gameObject().FindChild("Part"));

    again->gameObject().SetActive(true);  // under an active parent in a running scene: wakes at once
    EXPECT_TRUE(again->HasAwoken());
    EXPECT_TRUE(log.Empty());
}

TEST_F(Instantiating, APrefabLoadedByResourcePathCanBeCopied) {
    auto* popup = Engine::Resources::Load<Engine::Prefab>("Ui/Popup");
    ASSERT_NE(popup, nullptr);
    Engine::GameObject* copy = Engine::Instantiate(*popup, Object("World/Stage"));
    ASSERT_NE(copy, nullptr);
    auto* mover = copy->GetComponent<FixtureMover>();
    EXPECT_EQ(mover->target, copy->FindChild("Title"));
    // Assets are shared and not copied: the reference leads to the very node in the database.
    EXPECT_EQ(mover->node, Engine::Resources::Assets().Find("node-c"));
    EXPECT_EQ(copy->FindChild("Title")->GetComponent<FixtureLabel>()->text, "title");
    EXPECT_TRUE(mover->HasAwoken());  // active under an active parent
}

TEST_F(Instantiating, ACopyReportsOnlyWhatItsOriginalDidNot) {
    Engine::GameObject& madeInCode = Object("World").CreateChild("Loose");
    // An object created in code has no authored content to build a copy from, so the result is
    // null and one line is logged.
    EXPECT_EQ(Engine::Instantiate(madeInCode, Object("World")), nullptr);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{
                               "Instantiate: 'World/Loose' was not built from content and cannot be copied"});

    // A template's reference out of itself to an object the scene lacks is news on each copy.
    log.Clear();
    Engine::Resources::Assets().FindPrefab("Guest")->Root()->SetName("Renamed");  // the authored path stays
    // The reference is looked up again by its authored path on each copy, so after this renaming
    // nothing is found at "World/Stage".
    Object("World/Stage").SetName("Gone");
    Engine::GameObject* copy =
        Engine::Instantiate(*Engine::Resources::Assets().FindPrefab("Guest"), Object("World"));
    // One reference that fails does not cost the copy: the object is still made, and the last
    // check finds its hat wired.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{FixtureContent("content_loading") +
                                       "/Prefabs/Guest.json: components[0].targets[1]: no object at "
                                       "'World/Stage'"});
    EXPECT_EQ(copy->GetComponent<FixtureMover>()->target, copy->FindChild("Hat"));
}

}  // namespace
}  // namespace Testing::Content
