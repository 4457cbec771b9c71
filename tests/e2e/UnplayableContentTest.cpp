/*
 * Runs the headless game on a temporary copy of the shipped content that a case has spoiled, and
 * checks that it gives up early with a fixed number of error lines, the last one stating the
 * reason. A case carries the function that does the damage, the expected last line and the number
 * of loader lines before it. The parameterised test copies the content, calls that function,
 * starts the game and then reads both its error output and its trace. The copy has to come first,
 * since the spoiling functions edit or overwrite files already in it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A final newline yields no extra empty entry, so "a\nb\n" gives two lines and the size can be
// compared with the number of messages. A blank line in the middle would still be counted.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Takes every component of `type` off the scene's objects.
void removeComponents(json& object, const std::string& type) {
    if (object.contains("components")) {
        json& components = object["components"];
        // Erasing from a JSON array invalidates the iterator, so the loop continues from the one
        // erase returns and steps forward itself just when the component stays. Two matching
        // components in a row are therefore both removed.
        for (auto it = components.begin(); it != components.end();)
            it = (*it).value("type", "") == type ? components.erase(it) : std::next(it);
    }
    if (object.contains("children"))
        for (json& child : object["children"]) removeComponents(child, type);
    // The recursion takes either key, so one call on the parsed scene root reaches its objects
    // and, through their children, every depth below.
    if (object.contains("objects"))
        for (json& child : object["objects"]) removeComponents(child, type);
}

// Shipped content with one fault that leaves no way to start some level. `{content}` in the reason is the
// content folder; `loaderLines` are the lines the content loader writes first, naming what it could not
// read, before the one line that says why the run cannot go on.
struct UnplayableCase {
    const char* name;
    // Called with the path of the copied content folder, after the copy is complete and before the
    // game starts.
    std::function<void(const std::string& content)> spoil;
    const char* reason;
    std::size_t loaderLines;
};
void PrintTo(const UnplayableCase& c, std::ostream* os) {
    *os << c.name;
}

std::function<void(const std::string&)> levelTable(const std::string& fixture) {
    // The fixture name is captured by value because the returned function runs later, inside the
    // test, when the string passed to levelTable no longer exists. Overwriting must be allowed, as
    // the copied content already holds a level table.
    return [fixture](const std::string& content) {
        fs::copy_file(std::string(WEDDING_TEST_FIXTURES) + "/level_table_faults/" + fixture,
                      content + "/Assets/Levels/LevelDataConfig.json", fs::copy_options::overwrite_existing);
    };
}

// Every event the shipped graphs hold, left without its answers.
void takeEveryAnswer(const std::string& content) {
    for (const auto& file : fs::directory_iterator(content + "/Assets/Events")) {
        if (file.path().extension() != ".json") continue;
        // The temporary input stream is closed at the end of this statement, so the same path can
        // be opened for writing below without cutting off what is still being read.
        json root = json::parse(std::ifstream(file.path()));
        for (json& asset : root["assets"])
            if (asset.value("type", "") == "Event") asset["outcomes"] = json::array();
        std::ofstream(file.path()) << root.dump(2);
    }
}

class UnplayableContent : public ::testing::TestWithParam<UnplayableCase> {};

TEST_P(UnplayableContent, ExitsNonZeroAtOnceWithOneLineNamingTheFileAndTheField) {
    const UnplayableCase& c = GetParam();
    Testing::TempDir dir;
    const std::string content = dir.File("content");
    Testing::CopyShippedContent(content);
    c.spoil(content);

    // Bounded far beyond what the run needs: sitting in the load state until the time runs out would end
    // with status 0 at 600 s of game time.
    auto run = Testing::RunGame({"--headless", "--seconds", "600", "--content", content, "--prefs",
                                 dir.File("prefs.json"), "--trace", dir.File("trace.jsonl")});
    EXPECT_NE(run.status, 0) << run.errors;
    const std::vector<std::string> lines = splitLines(run.errors);
    // The count is exact: a case with 3 loader lines needs four lines in all, one with 0 needs a
    // single line. Being an assertion that ends the test, it also guarantees that lines.back()
    // below has an element to return.
    ASSERT_EQ(lines.size(), c.loaderLines + 1) << run.errors;
    std::string reason = c.reason;
    // The 9 is the length of "{content}", which must change with the placeholder. A reason without
    // it, such as the one for the scene without levels, is compared as written.
    if (const auto at = reason.find("{content}"); at != std::string::npos) reason.replace(at, 9, content);
    EXPECT_EQ(lines.back(), reason);

    auto trace = Testing::ReadTrace(dir.File("trace.jsonl"));
    ASSERT_FALSE(trace.empty());
    // Trace times are compared with the 600 s asked for: a last entry below 5 shows that the run
    // stopped by itself long before its limit, which the exit status alone would not tell.
    EXPECT_LT(trace.back().t, 5.0) << "the run ended when it found it could not go on";
    EXPECT_TRUE(Testing::Lines(trace, "sdk", "call", "levelStarted").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnplayableContent,
    ::testing::Values(
        UnplayableCase{
            "AnEmptyLevelList", levelTable("EmptyLevelList.json"),
            "{content}/Assets/Levels/LevelDataConfig.json: levelData: is empty: no level can start", 0},
        UnplayableCase{"AnOccasionTypeNoLevelPlays", levelTable("UnplayedOccasionType.json"),
                       "{content}/Assets/Levels/LevelDataConfig.json: levelData[1]: OccasionType Dancing "
                       "(Level.Dance.2) is played by no level of the scene: level 2 can never start",
                       0},
        UnplayableCase{
            "AnEntryNamingNoLevelData", levelTable("MissingEntry.json"),
            "{content}/Assets/Levels/LevelDataConfig.json: levelData[1]: names no level data: level 2 "
            "can never start",
            1},
        UnplayableCase{"ALevelOfNoEvents",
                       [](const std::string& content) {
                           const std::string table = content + "/Assets/Levels/LevelDataConfig.json";
                           json root = json::parse(std::ifstream(table));
                           // The index counts entries of the file's assets array, not levels:
                           // entry 2 here is the data that the message reports as levelData[1],
                           // Level.Wedding.2. Reordering the shipped table would make this edit
                           // hit a different asset.
                           root["assets"][2]["OccasionData"]["EventAmount"] = 0;
                           std::ofstream(table) << root.dump(2);
                       },
                       "{content}/Assets/Levels/LevelDataConfig.json: levelData[1].OccasionData.EventAmount: "
                       "is 0 (Level.Wedding.2): level 2 would have no event to play",
                       0},
        UnplayableCase{
            "ALevelTableThatIsNotJson", levelTable("NotJson.json"),
            "{content}/Assets/Config/GameplayDataConfig.json: LevelDataConfig: names no level table: "
            "no level can start",
            2},
        UnplayableCase{"AnEventPoolOfNoAnswers", takeEveryAnswer,
                       "{content}/Assets/Events/EventPool.json: nodeToEventConverter.events: holds no event "
                       "with an answer: no level can play an event",
                       0},
        UnplayableCase{"AnEventPoolThatIsNotJson",
                       [](const std::string& content) {
                           // Opening the stream truncates the file, so the unclosed array is all
                           // that remains of the pool and parsing it must fail.
                           std::ofstream(content + "/Assets/Events/EventPool.json") << "{\"assets\": [";
                       },
                       "{content}/Assets/Config/GameplayDataConfig.json: EventPool: names no event pool: no "
                       "level can play an event",
                       3},
        UnplayableCase{"APopupDataIdNamingNothing",
                       [](const std::string& content) {
                           const std::string file = content + "/Resources/GameStaticDataService.json";
                           json root = json::parse(std::ifstream(file));
                           root["PopupData"] = "PopupDataConfig.Missing";
                           std::ofstream(file) << root.dump(2);
                       },
                       "{content}/Resources/GameStaticDataService.json: PopupData: names no popup data: no "
                       "popup can open",
                       1},
        UnplayableCase{
            "ASceneWithoutLevels",
            [](const std::string& content) {
                const std::string scene = content + "/Scenes/Main.json";
                json root = json::parse(std::ifstream(scene));
                removeComponents(root, "LevelProvider");
                std::ofstream(scene) << root.dump(2);
            },
            "The scene has no LevelProvider under the ServiceComponentsProvider: no level can start", 0}),
    Testing::CaseName{});

}  // namespace
