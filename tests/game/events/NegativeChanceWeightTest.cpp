// A negative chance weight, on a row of the event-type table or on an event's stats, reads as 0: the
// draws are those of the same weights authored as 0, and each such weight is said once, naming its file.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/events/Event.h"
#include "game/events/EventTypeProbability.h"
#include "game/occasions/StageEventHolder.h"
#include "support/CaseName.h"
#include "support/ScratchFolder.h"
#include "support/WeightedDrawRule.h"

namespace {

namespace fs = std::filesystem;
using Gameplay::Events::EventStats;

const EventStats::EventType kRowTypes[] = {EventStats::EventType::Normal, EventStats::EventType::Good,
                                           EventStats::EventType::Bad, EventStats::EventType::Core};
const char* const kRowTypeNames[] = {"Normal", "Good", "Bad", "Core"};

struct WeightCase {
    const char* name;
    std::vector<int> authored;  // one row (and one event) each, at most four
    std::set<std::size_t> drawable;
};
void PrintTo(const WeightCase& c, std::ostream* os) {
    *os << c.name;
}

// One content file holding the event-type table "Types" and the events "E0", "E1", ... with the case's
// weights, loaded as the game loads its content.
class NegativeChanceWeight : public ::testing::TestWithParam<WeightCase> {
  protected:
    NegativeChanceWeight() : folder(Testing::ScratchFolder("wedding-weights")) {
        fs::remove_all(folder);
        fs::create_directories(folder / "Assets");
        std::string rows, events;
        for (std::size_t i = 0; i < weights().size(); ++i) {
            const std::string weight = std::to_string(weights()[i]);
            rows += std::string(i ? ", " : "") + R"({"Type": ")" + kRowTypeNames[i] +
                    R"(", "ChanceWeight": )" + weight + "}";
            events += R"(, {"type": "Event", "id": "E)" + std::to_string(i) +
                      R"(", "Stats": {"Type": "Normal", "Stage": "Preperation", "ChanceWeight": )" + weight +
                      "}}";
        }
        std::ofstream(folder / "Assets" / "Draw.json")
            << R"({"assets": [{"type": "EventTypeProbability", "id": "Types", "eventChances": [)" << rows
            << "]}" << events << "]}";
        Engine::Resources::SetContentRoot(folder.string());
    }
    ~NegativeChanceWeight() override {
        Engine::Resources::Clear();
        fs::remove_all(folder);
    }

    const std::vector<int>& weights() const { return GetParam().authored; }

    // For many seeds, the draw answers the index the rule gives over the weights with every negative one
    // authored as 0 instead; every index the case names as drawable comes up, and no other.
    void ExpectTheDrawsOfWeightsReadAsZero(const std::function<std::size_t()>& draw) {
        std::vector<int> readAs;
        int total = 0;
        for (int w : weights()) {
            readAs.push_back(w < 0 ? 0 : w);
            total += readAs.back();
        }
        std::set<std::size_t> drawn;
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            Engine::Random::Seed(seed);
            const std::size_t expected = Testing::WeightedDrawIndex(readAs, Engine::Random::Range(0, total));
            Engine::Random::Seed(seed);
            const std::size_t index = draw();
            ASSERT_EQ(index, expected) << "seed " << seed;
            drawn.insert(index);
        }
        EXPECT_EQ(drawn, GetParam().drawable);
    }

    Engine::LogCapture log;
    fs::path folder;
};

TEST_P(NegativeChanceWeight, EachNegativeWeightIsSaidOnceNamingItsFileAndField) {
    std::vector<std::string> expected;
    const std::string file = Engine::Resources::Assets().FileOf("Types");
    EXPECT_NE(file.find("Draw.json"), std::string::npos) << file;
    for (std::size_t i = 0; i < weights().size(); ++i)
        if (weights()[i] < 0)
            expected.push_back(file + ": eventChances[" + std::to_string(i) + "].ChanceWeight: is " +
                               std::to_string(weights()[i]) + ": read as 0");
    for (std::size_t i = 0; i < weights().size(); ++i)
        if (weights()[i] < 0)
            expected.push_back(file + ": E" + std::to_string(i) + ".Stats.ChanceWeight: is " +
                               std::to_string(weights()[i]) + ": read as 0");
    EXPECT_EQ(log.Lines(), expected);
}

TEST_P(NegativeChanceWeight, ATypeTableRowIsDrawnAsIfItsWeightWereZero) {
    auto* table =
        dynamic_cast<Gameplay::Events::EventTypeProbability*>(Engine::Resources::Assets().Find("Types"));
    ASSERT_NE(table, nullptr);
    ExpectTheDrawsOfWeightsReadAsZero([&] {
        EventStats::EventType type{};
        if (!table->GetRandomType(type)) return weights().size();
        for (std::size_t i = 0; i < weights().size(); ++i)
            if (kRowTypes[i] == type) return i;
        return weights().size();
    });
}

TEST_P(NegativeChanceWeight, AnEventOfAStagePoolIsDrawnAsIfItsWeightWereZero) {
    std::vector<Gameplay::Events::Event*> events;
    for (std::size_t i = 0; i < weights().size(); ++i) {
        events.push_back(dynamic_cast<Gameplay::Events::Event*>(
            Engine::Resources::Assets().Find("E" + std::to_string(i))));
        ASSERT_NE(events.back(), nullptr);
    }
    ExpectTheDrawsOfWeightsReadAsZero([&] {
        Gameplay::Occasions::StageEventHolder pool(17, EventStats::EventStage::Preperation);
        for (auto* event : events) pool.Add(event);
        const Gameplay::Events::Event* drawn = pool.GetEvent();
        for (std::size_t i = 0; i < events.size(); ++i)
            if (events[i] == drawn) return i;
        return events.size();
    });
}

// A weight behind a negative one would lose share to it; all negative, nothing at all would be drawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, NegativeChanceWeight,
    ::testing::Values(WeightCase{"TakesNoShareFromTheOneBehind", {100, -100, 100}, {0, 2}},
                      WeightCase{"AllNegativeDrawTheFirst", {-1, -2}, {0}},
                      WeightCase{"TheSmallestIntTakesNoShare", {50, -2147483648, -1, 50}, {0, 3}}),
    Testing::CaseName{});

}  // namespace
