/*
 * Loads whole folders of fixture content into an asset database and checks what can be found
 * afterwards and what was logged. One folder is free of faults and shows references, ids and
 * lookups by type; the other is faulty on purpose and shows that loading goes on around each
 * fault. The remaining tests cover a folder that does not exist and a second load into the same
 * database.
 */
#include "engine/content/AssetDatabase.h"

#include <gtest/gtest.h>

#include <string>

#include "ContentFixtureTypes.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace Testing::Content {
namespace {

TEST(AssetDatabase, LoadsEveryFileAndResolvesReferencesByIdAcrossFiles) {
    Engine::LogCapture log;
    Engine::AssetDatabase db;
    ASSERT_TRUE(db.Load(FixtureContent("content_loading")));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.Empty()) << log.Lines().front();

    auto* a = dynamic_cast<FixtureNode*>(db.Find("node-a"));
    auto* b = dynamic_cast<FixtureNode*>(db.Find("node-b"));
    auto* c = dynamic_cast<FixtureNode*>(db.Find("node-c"));
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->next, b);  // within one file
    EXPECT_EQ(b->next, nullptr);
    EXPECT_EQ(c->next, a);  // across files and folders

    auto* settings = dynamic_cast<FixtureSettings*>(db.FindResource("Settings"));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Id(), "Settings");  // a Resources root's id defaults to its resource path
    EXPECT_EQ(settings->count, 3);
    EXPECT_EQ(settings->speed, 1.5f);  // absent: the default
    EXPECT_EQ(settings->first, a);
    // The null in the middle keeps its place in the list, and the empty log shows it is not
    // treated as a failed reference.
    EXPECT_EQ(settings->nodes, (std::vector<FixtureNode*>{b, nullptr, c}));
    EXPECT_EQ(settings->firstLabelAfterLoad, "A");  // OnAfterLoad runs once references are wired

    auto* defaults = dynamic_cast<FixtureSettings*>(db.FindResource("Defaults"));
    ASSERT_NE(defaults, nullptr);
    // An authored id replaces the default one, while the resource path "Defaults" still finds the
    // asset.
    EXPECT_EQ(defaults->Id(), "defaults");
    EXPECT_EQ(db.Find("defaults"), defaults);

    EXPECT_EQ(db.FindAssetsOfType<FixtureNode>(),
              (std::vector<FixtureNode*>{c, a, b}));  // path order: More/ first
    EXPECT_EQ(db.FindAssetsOfType<FixtureSettings>().size(), 2u);
    EXPECT_NE(db.FindPrefab("Guest"), nullptr);
    // A prefab is also an asset, found under its path as id.
    EXPECT_EQ(db.Find("Prefabs/Guest"), db.FindPrefab("Guest"));
    EXPECT_NE(dynamic_cast<Engine::Prefab*>(db.FindResource("Ui/Popup")), nullptr);
}

// Every fault is one line naming the file and the field; the rest of the file and the other files load.
TEST(AssetDatabase, FaultsAreReportedOnceEachAndLoadingCarriesOn) {
    Engine::LogCapture log;
    Engine::AssetDatabase db;
    const std::string root = FixtureContent("content_faults");
    ASSERT_TRUE(db.Load(root));
    const std::string mixed = root + "/Resources/Mixed.json: ";
    // In the order logged: faults met while reading files come first, and reference faults last,
    // because a reference may name an asset in a file read later.
    const std::vector<std::string> expected = {
        mixed + "assets[0].type: unknown asset type 'FixtureUnknown'",
        mixed + "assets[2].count: expected an integer",
        root + "/Assets/Duplicate.json: id: duplicate asset id 'n1' (first in " + root +
            "/Resources/Mixed.json)",
        root + "/Assets/NotAnAsset.json: expected an asset object",
        mixed + "assets[1].next: no asset with id 'missing-id'",
        mixed +
            "assets[2].first: asset 'other' is a Testing.Content.FixtureOther, which this field cannot hold",
    };
    // The extra line is the first one, for the file that is not valid JSON. Only its beginning is
    // compared, as the text after the bracket gives details of the parse error.
    ASSERT_EQ(log.Lines().size(), expected.size() + 1);
    EXPECT_EQ(log.Lines()[0].rfind(root + "/Resources/Broken.json: not valid JSON (", 0), 0u)
        << log.Lines()[0];
    EXPECT_EQ(std::vector<std::string>(log.Lines().begin() + 1, log.Lines().end()), expected);

    auto* first = dynamic_cast<FixtureNode*>(db.Find("n1"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->label, "one");  // the first of two assets with one id is kept
    // The reference to the missing id stays null and the node itself is kept.
    EXPECT_EQ(first->next, nullptr);
    EXPECT_EQ(db.FindAssetsOfType<FixtureNode>().size(), 1u);
    auto* settings = dynamic_cast<FixtureSettings*>(db.Find("s"));
    ASSERT_NE(settings, nullptr);
    // The authored count was not an integer, so the default of 7 stands, and the title of the same
    // asset is read all the same.
    EXPECT_EQ(settings->count, 7);
    EXPECT_EQ(settings->title, "still read");
    EXPECT_EQ(settings->first, nullptr);
    EXPECT_EQ(db.FindResource("Mixed"), nullptr);  // its root had an unknown type
}

TEST(AssetDatabase, AMissingContentFolderIsReportedAndLoadsNothing) {
    Engine::LogCapture log;
    Engine::AssetDatabase db;
    // A missing folder makes Load return false, whereas faults inside files, as in the test above,
    // still return true.
    EXPECT_FALSE(db.Load(FixtureContent("no_such_folder")));
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"Content folder not found: " + FixtureContent("no_such_folder")});
    EXPECT_TRUE(db.Assets().empty());
}

// The two folders share none of the ids looked up here, so anything left from the first load would
// be found.
TEST(AssetDatabase, LoadingAgainReplacesWhatWasLoaded) {
    Engine::LogCapture log;
    Engine::AssetDatabase db;
    db.Load(FixtureContent("content_loading"));
    db.Load(FixtureContent("content_faults"));
    EXPECT_EQ(db.Find("node-a"), nullptr);
    EXPECT_EQ(db.FindResource("Settings"), nullptr);
    EXPECT_NE(db.Find("n1"), nullptr);
}

}  // namespace
}  // namespace Testing::Content
