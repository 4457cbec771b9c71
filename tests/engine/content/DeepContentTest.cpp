/*
 * Loads scenes and prefabs that are far too deep or too numerous and checks that building stops at
 * a limit, logs a single line and leaves a usable scene. Each test writes its content as text into
 * a temporary folder, loads it through the content root and the scene loader, and then inspects
 * the log and the roots. The folder is removed when the test ends.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ContentFixtureTypes.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "support/EngineTest.h"

namespace Testing::Content {
namespace {

namespace fs = std::filesystem;

// A content folder made for one test: objects nested `depth` deep, as text (a JSON library would recurse
// to write it).
class DeepContent : public Testing::EngineTest {
  protected:
    DeepContent() {
        std::string pattern = (fs::temp_directory_path() / "wedding-deep-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable string. If it fails, root
        // stays empty, and each test stops at its first assertion.
        root = mkdtemp(pattern.data()) ? pattern : std::string();
        fs::create_directories(fs::path(root) / "Scenes");
    }
    ~DeepContent() override {
        Engine::Resources::Clear();
        std::error_code ec;
        // This overload reports errors through ec instead of throwing, which a destructor must not
        // do.
        fs::remove_all(root, ec);
    }

    // All objects are opened in one loop and closed in a second, so depth costs no recursion. The
    // names count from L1 at the root, and the innermost object gets an empty list of children.
    void WriteChain(int depth) {
        std::string text = "{\"objects\": [";
        for (int i = 0; i < depth; ++i)
            text += "{\"name\": \"L" + std::to_string(i + 1) +
                    "\", \"components\": [{\"type\": \"FixtureLabel\"}], \"children\": [";
        for (int i = 0; i < depth; ++i) text += "]}";
        text += "]}";
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before it is loaded.
        std::ofstream(fs::path(root) / "Scenes" / "Main.json") << text;
    }
    void Load() {
        Engine::Resources::SetContentRoot(root);
        // Cleared after the content root is set, so that only lines from loading the scene are
        // counted.
        log.Clear();
        Engine::SceneLoader::LoadMain(*scene);
    }
    // Follows first children in a loop and counts the root as 1, which suits the chains written
    // here.
    static int Depth(const Engine::GameObject& root) {
        int depth = 1;
        for (const Engine::GameObject* o = &root; o->ChildCount() > 0; o = &o->Child(0)) ++depth;
        return depth;
    }

    std::string root;
};

TEST_F(DeepContent, ASceneTwentyThousandDeepIsRefusedBelowTheLimitInOneLine) {
    ASSERT_FALSE(root.empty());
    WriteChain(20000);
    Load();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("objects nested deeper than 256 levels are refused"), std::string::npos)
        << log.Lines()[0];
    EXPECT_EQ(log.Lines()[0].rfind(root + "/Scenes/Main.json: objects[0].children[0]", 0), 0u)
        << log.Lines()[0];
    // Spelled out for 256 levels, the path alone would take about 3000 characters, at 12 for each
    // ".children[0]", so it has to be shortened.
    EXPECT_LT(log.Lines()[0].size(), 400u);
    ASSERT_EQ(scene->Roots().size(), 1u);
    // The levels down to the limit are kept; only what lies below is dropped.
    EXPECT_EQ(Depth(*scene->Roots()[0]), Engine::ObjectBuilder::MaxDepth);

    // What was built runs like any scene, down to its deepest object.
    scene->Start();
    Engine::GameObject* deepest = scene->Roots()[0].get();
    while (deepest->ChildCount() > 0) deepest = &deepest->Child(0);
    EXPECT_TRUE(deepest->ActiveInHierarchy());
    EXPECT_TRUE(deepest->GetComponent<FixtureLabel>()->IsActiveAndEnabled());
    scene->Roots()[0]->SetActive(false);
    EXPECT_FALSE(deepest->ActiveInHierarchy());
    EXPECT_FALSE(deepest->GetComponent<FixtureLabel>()->IsActiveAndEnabled());
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(DeepContent, ASceneAtTheLimitIsBuiltWhole) {
    ASSERT_FALSE(root.empty());
    // The deepest chain still allowed, which pins the limit from the other side: nothing is logged
    // and no level is lost.
    WriteChain(Engine::ObjectBuilder::MaxDepth);
    Load();
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
    ASSERT_EQ(scene->Roots().size(), 1u);
    EXPECT_EQ(Depth(*scene->Roots()[0]), Engine::ObjectBuilder::MaxDepth);
}

// Each prefab doubles the one before and adds itself: P00 is 1 object, P01 is 3, P14 is 32767, and
// P15 with 65535 is the first to pass 50000 by itself. P40 in full would be about 2.2 trillion
// objects, though its nesting of 41 levels stays well within the depth limit.
TEST_F(DeepContent, PrefabsThatEachHoldTwoOfTheOneBeforeStopAtTheObjectLimitInOneLine) {
    ASSERT_FALSE(root.empty());
    fs::create_directories(fs::path(root) / "Prefabs");
    std::ofstream(fs::path(root) / "Prefabs" / "P00.json") << R"({"name": "P00"})";
    for (int k = 1; k <= 40; ++k) {
        char name[8], inner[8];
        // Two digits match the file names, and "P40" with its terminator fits the buffer.
        std::snprintf(name, sizeof name, "P%02d", k);
        std::snprintf(inner, sizeof inner, "P%02d", k - 1);
        std::ofstream(fs::path(root) / "Prefabs" / (std::string(name) + ".json"))
            << R"({"name": ")" << name << R"(", "children": [{"prefab": ")" << inner << R"("}, {"prefab": ")"
            << inner << R"("}]})";
    }
    std::ofstream(fs::path(root) / "Scenes" / "Main.json") << R"({"objects": [{"prefab": "P40"}]})";
    const std::string limit = "more than 50000 objects in one build are refused";
    log.Clear();
    Engine::Resources::SetContentRoot(root);  // every template of the load shares one budget
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(limit), std::string::npos) << log.Lines()[0];
    // Loading the prefabs and building the scene are counted apart, and each may log one line.
    log.Clear();
    Engine::SceneLoader::LoadMain(*scene);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(limit), std::string::npos) << log.Lines()[0];
    ASSERT_EQ(scene->Roots().size(), 1u);
}

}  // namespace
}  // namespace Testing::Content
