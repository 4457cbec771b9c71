/*
 * Checks how a text with name placeholders becomes its final string. A NameProvider draws names
 * into a store shared by the whole process, and a text reads that store each time Get runs, so the
 * tests load a provider, call Generate and then compare strings. The fixture empties the store
 * around each test and captures the log, because a missing name shows up there as well as in the
 * string.
 */
#include "game/TextOutputWithName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/characters/NameProvider.h"
#include "support/ReadJson.h"

namespace {

using Gameplay::TextOutputWithName;
using Gameplay::Characters::CharacterName;
using Gameplay::Characters::NameProvider;

class NamedTexts : public ::testing::Test {
  protected:
    NamedTexts() { forgetNames(); }
    ~NamedTexts() override { forgetNames(); }

    // The drawn names are shared by the whole process; a provider without slots empties them.
    static void forgetNames() { NameProvider().Generate(); }

    static TextOutputWithName text(const std::string& json) {
        TextOutputWithName out;
        Testing::ReadJson(out, json);
        return out;
    }

    Engine::LogCapture log;
};

TEST_F(NamedTexts, ATextWithoutNamesGivesItsEnglishTextAndOneWithNamesFormatsItsTemplate) {
    NameProvider names;
    Testing::ReadJson(names, R"({"nameDictionary": [{"CharacterName": "Granny", "names": ["Rose"]}]})");
    // Generate has to follow the load, since it draws from the dictionary just read. With a single
    // name in the list the draw is certain and needs no seed.
    names.Generate();

    // Without needNames the englishText comes back unchanged, although text holds a placeholder.
    // With it, text is the template: the third case has an empty englishText and still gives "Rose
    // and Rose, then Rose", as {0} may repeat and each list entry fills its own index.
    const struct {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({"text": "Granny {0} dances", "englishText": "Granny dances"})", "Granny dances"},
        {R"({"text": "Granny {0} dances", "englishText": "Granny dances", "needNames": true,
             "chracterNames": ["Granny"]})",
         "Granny Rose dances"},
        {R"({"text": "{0} and {0}, then {1}", "englishText": "", "needNames": true,
             "chracterNames": ["Granny", "Granny"]})",
         "Rose and Rose, then Rose"},
        // A placeholder beyond the names stays as written.
        {R"({"text": "{0} meets {1}", "needNames": true, "chracterNames": ["Granny"]})", "Rose meets {1}"},
        {R"({"text": "Nobody", "englishText": "", "needNames": true})", "Nobody"},
    };
    for (const auto& c : cases) EXPECT_EQ(text(c.json).Get(), c.expected) << c.json;
    EXPECT_TRUE(log.Empty());
}

TEST_F(NamedTexts, ANameNotDrawnIsReportedAndLeftEmpty) {
    const auto greeting = text(R"({"text": "Hello {0}!", "needNames": true, "chracterNames": ["Granny"]})");
    EXPECT_EQ(greeting.Get(), "Hello !");
    EXPECT_EQ(NameProvider::GetName(CharacterName::Granny), "");
    // One line comes from Get filling {0}, the other from the direct GetName call.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Names for character name of Granny",
                                                     "Names for character name of Granny"}));
}

TEST_F(NamedTexts, EveryLoadDrawsAFreshNameThatEveryTextSharesUntilTheNext) {
    NameProvider names;
    Testing::ReadJson(
        names, R"({"nameDictionary": [{"CharacterName": "Granny", "names": ["Rose", "Edith", "Dot"]}]})");
    // Both texts are loaded before the first Generate, so matching names below show that the
    // lookup happens in Get and not at load.
    const auto first = text(R"({"text": "{0}", "needNames": true, "chracterNames": ["Granny"]})");
    const auto second = text(R"({"text": "Granny {0}", "needNames": true, "chracterNames": ["Granny"]})");

    std::set<std::string> drawn;
    // The fixed seeds make the run repeatable, and forty draws are enough for all three names to
    // come up.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Engine::Random::Seed(seed);
        names.Generate();
        const std::string name = NameProvider::GetName(CharacterName::Granny);
        EXPECT_EQ(first.Get(), name);
        EXPECT_EQ(second.Get(), "Granny " + name);
        drawn.insert(name);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"Rose", "Edith", "Dot"}));

    // A provider without the slot clears what an earlier load drew.
    NameProvider none;
    none.Generate();
    EXPECT_EQ(first.Get(), "");
    // The single line belongs to the Get after clearing; none of the forty rounds logged a miss.
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
