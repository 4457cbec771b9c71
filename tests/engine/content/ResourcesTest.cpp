/*
 * Checks how assets are looked up by path in the content folder, and what is answered when a
 * lookup fails. SetContentRoot must come before any Load, and Clear drops what was loaded; both
 * act on state shared by the whole process, so each test ends with Clear. A failed Load answers
 * null and logs exactly one line, which the tests compare word for word.
 */
#include "engine/content/Resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ContentFixtureTypes.h"
#include "engine/content/Prefab.h"
#include "engine/core/Log.h"

namespace Testing::Content {
namespace {

namespace fs = std::filesystem;

// The log is a member, so it is already capturing when SetUp sets the content root. A check for an
// empty log therefore covers faults found while setting the root as well as those from Load.
class ResourcesLoad : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Resources::SetContentRoot(FixtureContent("content_loading")); }
    void TearDown() override { Engine::Resources::Clear(); }
    Engine::LogCapture log;
};

TEST_F(ResourcesLoad, AnswersTheRootAssetOfTheFileAtTheResourcePath) {
    auto* settings = Engine::Resources::Load<FixtureSettings>("Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->title, "Loaded");
    EXPECT_EQ(Engine::Resources::Load("Settings"), settings);  // loaded once: the same asset every time
    // A leading "./" must lead to the same asset as the plain path, not to a second copy.
    EXPECT_EQ(Engine::Resources::Load("./Settings"), settings);
    EXPECT_NE(Engine::Resources::Load<Engine::Prefab>("Ui/Popup"), nullptr);
    EXPECT_TRUE(log.Empty());
}

TEST_F(ResourcesLoad, AMissOrARefusedPathAnswersNullWithOneLine) {
    struct Case {
        std::string path;
        std::string line;
    };
    // "Ui" is a folder holding Popup and not an asset, so it counts as a miss. "Ui/../Settings" is
    // refused although it would end at a file that exists, because stepping up is refused in
    // itself, wherever the path ends.
    const Case cases[] = {
        {"Missing", "Resources: nothing at 'Missing'"},
        {"Ui", "Resources: nothing at 'Ui'"},
        {"Nodes", "Resources: nothing at 'Nodes'"},  // Assets/ are found by id, not by path
        {"../content_loading/Resources/Settings",
         "Resources: refused '../content_loading/Resources/Settings': it leads out of the content folder"},
        {"Ui/../Settings", "Resources: refused 'Ui/../Settings': it leads out of the content folder"},
        {"/etc/passwd", "Resources: refused '/etc/passwd': it leads out of the content folder"},
    };
    for (const Case& c : cases) {
        // The fixture's log lives through the whole loop, so it is emptied to leave only this
        // case's line.
        log.Clear();
        EXPECT_EQ(Engine::Resources::Load(c.path), nullptr) << c.path;
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line}) << c.path;
    }
}

TEST_F(ResourcesLoad, AnAssetOfAnotherClassAnswersNullWithOneLine) {
    // The file exists and loads, but the requested class does not match, so the answer is null and
    // not a wrongly typed pointer. The line names both classes by their full names.
    EXPECT_EQ(Engine::Resources::Load<FixtureNode>("Settings"), nullptr);
    EXPECT_EQ(
        log.Lines(),
        std::vector<std::string>{
            "Resources: 'Settings' is a Testing.Content.FixtureSettings, not a Testing.Content.FixtureNode"});
}

TEST_F(ResourcesLoad, ClearForgetsEverything) {
    Engine::Resources::Clear();
    // With the content forgotten, a path that loads in the first test becomes a miss. TearDown
    // then calls Clear again, so clearing twice in a row has to work.
    EXPECT_EQ(Engine::Resources::Load("Settings"), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(Engine::Resources::Assets().Assets().empty());
}

TEST(ResourcesLinks, AFileLinkedFromOutsideTheContentFolderIsRefused) {
    // The process id keeps test processes running at the same time out of each other's folders.
    // The folder is removed first in case an earlier run with the same id left one behind.
    const fs::path base = fs::temp_directory_path() / ("wedding-links-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "content" / "Resources");
    fs::create_directories(base / "elsewhere");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // completely written before the content root is set.
    std::ofstream(base / "elsewhere" / "Secret.json") << R"({"type": "FixtureNode", "label": "secret"})";
    std::ofstream(base / "elsewhere" / "Inner.json") << R"({"type": "FixtureNode", "label": "inner"})";
    std::ofstream(base / "content" / "Resources" / "Plain.json")
        << R"({"type": "FixtureNode", "label": "plain"})";
    // Two kinds of link are covered: a single file, and a folder whose contents are reached
    // through it.
    fs::create_symlink(base / "elsewhere" / "Secret.json", base / "content" / "Resources" / "Secret.json");
    fs::create_directory_symlink(base / "elsewhere", base / "content" / "Resources" / "Linked");

    Engine::LogCapture log;
    Engine::Resources::SetContentRoot((base / "content").string());
    const std::string file = (base / "content" / "Resources" / "Secret.json").generic_string();
    // Setting the root already reports the linked file, but not the linked folder, which is first
    // mentioned when something is loaded through it. Capturing must therefore start before
    // SetContentRoot.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{file + ": refused: it leads out of the content folder"});
    log.Clear();
    EXPECT_NE(Engine::Resources::Load("Plain"), nullptr);
    EXPECT_EQ(Engine::Resources::Load("Secret"), nullptr);
    EXPECT_EQ(Engine::Resources::Load("Linked/Inner"), nullptr);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "Resources: refused 'Secret': it leads out of the content folder",
                               "Resources: refused 'Linked/Inner': it leads out of the content folder"}));
    Engine::Resources::Clear();
    // The checks above are all non-fatal, so a failed one still gets as far as this removal.
    fs::remove_all(base);
}

}  // namespace
}  // namespace Testing::Content
