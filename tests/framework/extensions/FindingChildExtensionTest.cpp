/*
 * Searches a small object tree by name and checks which of several namesakes is found. The fixture
 * builds the tree once per test and captures the log, because the untyped and typed forms differ
 * in what they report: the untyped one returns null silently, the typed one also logs a line.
 * Expected results are written as full paths, so namesakes can be told apart.
 */
#include "framework/extensions/FindingChildExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace {

using Quillon::Extensions::FindingChildExtension;

// The two types form a base and a derived component, so a search by base class can be tried on an
// object that carries only the derived one.
struct Marker : Engine::Component {};
struct SpecialMarker : Marker {};

// Root
// |- A (inactive)
// |  |- Item        (Marker)
// |  |- P
// |  |  '- Leaf     (deeper, but under the earlier child)
// |  |- Leaf        (a direct child of A: wins inside A's subtree)
// |  '- Shared
// |- B
// |  |- Shared
// |  '- Only        (SpecialMarker)
// '- Item           (a direct child of Root: wins over A/Item)
class FindDeepChild : public ::testing::Test {
  protected:
    FindDeepChild() : root("Root") {
        auto& a = root.CreateChild("A");
        a.CreateChild("Item").AddComponent<Marker>();
        a.CreateChild("P").CreateChild("Leaf");
        a.CreateChild("Leaf");
        a.CreateChild("Shared");
        // A is switched off, yet Shared and Leaf are still expected from inside it, so the search
        // must not skip inactive objects.
        a.SetActive(false);
        auto& b = root.CreateChild("B");
        b.CreateChild("Shared");
        b.CreateChild("Only").AddComponent<SpecialMarker>();
        root.CreateChild("Item");
    }
    // Turns the result into a path, with a plain string for a null result, so hits and misses fit
    // in the same table.
    std::string pathOf(const std::string& name) {
        Engine::Transform* found = FindingChildExtension::FindDeepChild(root.transform(), name);
        return found ? found->gameObject().Path() : "";
    }

    Engine::LogCapture log;
    Engine::GameObject root;
};

TEST_F(FindDeepChild, ADirectChildWinsThenTheEarlierChildsSubtree) {
    struct Case {
        std::string name, path;
    };
    // Leaf shows that the rule repeats at each level: inside A the direct child wins over P/Leaf,
    // although P comes first. Shared shows that A's subtree is searched before B's. Root is not
    // found because the search covers the descendants and not the starting object itself.
    for (const Case& c : std::vector<Case>{{"Item", "Root/Item"},
                                           {"Shared", "Root/A/Shared"},
                                           {"Leaf", "Root/A/Leaf"},
                                           {"Only", "Root/B/Only"},
                                           {"Root", ""},
                                           {"Nowhere", ""}})
        EXPECT_EQ(pathOf(c.name), c.path) << c.name;
    EXPECT_TRUE(log.Empty());
}

TEST_F(FindDeepChild, TheTypedFormGivesTheObjectItsTransformOrAComponentOfTheClass) {
    Engine::GameObject* only =
        FindingChildExtension::FindDeepChild<Engine::GameObject>(root.transform(), "Only");
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->Path(), "Root/B/Only");
    EXPECT_EQ(FindingChildExtension::FindDeepChild<Engine::Transform>(root.transform(), "Only"),
              &only->transform());
    // The object carries a SpecialMarker and no plain Marker, so the lookup has to accept derived
    // classes.
    EXPECT_EQ(FindingChildExtension::FindDeepChild<Marker>(root.transform(), "Only"),
              only->GetComponent<SpecialMarker>());
    EXPECT_TRUE(log.Empty());
}

TEST_F(FindDeepChild, TheTypedFormLogsOneLineOnEveryMiss) {
    // Root/Item has no Marker: the deeper A/Item that has one is not considered.
    EXPECT_EQ(FindingChildExtension::FindDeepChild<Marker>(root.transform(), "Item"), nullptr);
    // Here the name itself is missing, while above the object exists without the component. Both
    // give the same form of message.
    EXPECT_EQ(FindingChildExtension::FindDeepChild<Engine::GameObject>(root.transform(), "Nowhere"), nullptr);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"FindDeepChild didn't find: 'Item' on GameObject: 'Root'",
                                        "FindDeepChild didn't find: 'Nowhere' on GameObject: 'Root'"}));
}

TEST_F(FindDeepChild, WithNoParentTheUntypedFormIsSilentAndTheTypedFormLogs) {
    EXPECT_EQ(FindingChildExtension::FindDeepChild(nullptr, "Item"), nullptr);
    EXPECT_TRUE(log.Empty());
    // Without a parent there is no name to print, so the message ends in null without quotes.
    EXPECT_EQ(FindingChildExtension::FindDeepChild<Marker>(nullptr, "Item"), nullptr);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"FindDeepChild didn't find: 'Item' on GameObject: null"});
}

}  // namespace
