#include "game/occasions/RandomEventProviderByType.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/events/Event.h"
#include "game/events/EventTypeProbability.h"
#include "support/AuthoredFields.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

namespace {

using Gameplay::Events::Event;
using Gameplay::Events::EventTypeProbability;
using Gameplay::Occasions::RandomEventProviderByType;

// A by-type pool over a type table written as JSON rows and events named by their type's initial and a
// number ("N1" Normal, "G2" Good, "B1" Bad, "C1" Core). A table row of weight 0 is drawn only when
// every other row has been filtered out, so the draws below do not depend on the seed.
class ByTypeFixture : public Testing::EngineTest {
  protected:
    void MakeTable(const std::string& rows) {
        Testing::ReadAuthored(table, R"({"eventChances": [)" + rows + "]}");
        provider = std::make_unique<RandomEventProviderByType>(table);
    }

    void AddEvents(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            const char* type = name[0] == 'N'   ? "Normal"
                               : name[0] == 'G' ? "Good"
                               : name[0] == 'B' ? "Bad"
                                                : "Core";
            auto event = std::make_unique<Event>();
            Testing::ReadAuthored(*event, R"({"Title": {"englishText": ")" + name +
                                              R"("}, "Stats": {"Type": ")" + type +
                                              R"(", "Stage": "Celebration"}})");
            provider->Add(event.get());
            events.push_back(std::move(event));
        }
    }

    // The initials of the types of `count` draws; "-" for a draw that served nothing.
    std::string DrawTypes(int count) {
        std::string types;
        for (int i = 0; i < count; ++i) {
            Event* event = provider->GetRandomEvent();
            types += event ? event->Title().Get().substr(0, 1) : "-";
        }
        return types;
    }

    EventTypeProbability table;
    std::unique_ptr<RandomEventProviderByType> provider;
    std::vector<std::unique_ptr<Event>> events;
};

struct RepetitionCase {
    const char* name;
    const char* table;
    std::vector<std::string> pool;
    std::string expected;  // the served types, draw by draw
};

void PrintTo(const RepetitionCase& c, std::ostream* os) {
    *os << c.name;
}

class RepetitionLimit : public ByTypeFixture, public ::testing::WithParamInterface<RepetitionCase> {};

TEST_P(RepetitionLimit, ServesTheTypesInOrder) {
    const RepetitionCase& c = GetParam();
    MakeTable(c.table);
    AddEvents(c.pool);
    EXPECT_EQ(DrawTypes(static_cast<int>(c.expected.size())), c.expected);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

INSTANTIATE_TEST_SUITE_P(
    ByType, RepetitionLimit,
    ::testing::Values(
        // The fourth Normal in a row is refused and Good comes in its place; Normal stays the last type
        // allowed, so it is refused again, no Good is left, and a uniformly drawn Normal event is served.
        RepetitionCase{"ATypeComesThreeTimesInARowAndIsRefusedTheFourth",
                       R"({"Type": "Normal", "ChanceWeight": 100, "MaxRepeatingAmount": 3},
                          {"Type": "Good", "ChanceWeight": 0, "MaxRepeatingAmount": 3})",
                       {"N1", "N2", "N3", "N4", "N5", "G1"},
                       "NNNGNN-"},
        RepetitionCase{"ATypeWithNoEventFallsBackToAnotherTypeInTheSameDraw",
                       R"({"Type": "Normal", "ChanceWeight": 100, "MaxRepeatingAmount": 3},
                          {"Type": "Good", "ChanceWeight": 0, "MaxRepeatingAmount": 3},
                          {"Type": "Bad", "ChanceWeight": 0, "MaxRepeatingAmount": 3})",
                       {"G1", "B1"},
                       "GB-"},
        RepetitionCase{"ATableOfOneTypeServesItPastItsLimit",
                       R"({"Type": "Normal", "ChanceWeight": 100, "MaxRepeatingAmount": 2})",
                       {"N1", "N2", "N3"},
                       "NNN-"}),
    Testing::CaseName{});

// With only Normal events left and Normal refused, the alternative search finds no type that may come
// (Good has no event, Normal is refused again, Core remains) and still serves an event of the pool.
TEST_F(ByTypeFixture, WhenEveryTypeIsRefusedOrEmptyAnEventOfThePoolIsStillServed) {
    MakeTable(R"({"Type": "Normal", "ChanceWeight": 100, "MaxRepeatingAmount": 3},
                 {"Type": "Good", "ChanceWeight": 100, "MaxRepeatingAmount": 3})");
    for (int seed = 1; seed <= 20; ++seed) {
        Engine::Random::Seed(static_cast<std::uint64_t>(seed));
        provider->Reset();
        AddEvents({"N1", "N2", "N3", "N4", "N5", "N6"});
        EXPECT_EQ(DrawTypes(7), "NNNNNN-");
        EXPECT_EQ(provider->PossibleEventAmount(), 0);
    }
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(ByTypeFixture, AnEmptyTypeTableDrawsFromThePoolWhateverTheTypeAndAnEmptyPoolDrawsNothing) {
    MakeTable("");
    EXPECT_EQ(provider->GetRandomEvent(), nullptr);
    EXPECT_TRUE(log.Empty());

    AddEvents({"G1", "B1"});
    EXPECT_EQ(provider->PossibleEventAmount(), 2);
    const std::string types = DrawTypes(3);
    EXPECT_TRUE(types == "GB-" || types == "BG-") << types;
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines().front(), "The event type table is empty: an event is drawn whatever its type");
}

TEST_F(ByTypeFixture, EveryEventJoinsThePoolAndResetEmptiesIt) {
    MakeTable(R"({"Type": "Core", "ChanceWeight": 100})");
    AddEvents({"C1", "N1", "G1"});
    provider->Add(nullptr);
    EXPECT_EQ(provider->PossibleEventAmount(), 3);
    EXPECT_EQ(DrawTypes(1), "C");
    EXPECT_EQ(provider->PossibleEventAmount(), 2);
    provider->Reset();
    EXPECT_EQ(provider->PossibleEventAmount(), 0);
    EXPECT_EQ(provider->GetRandomEvent(), nullptr);
}

}  // namespace
