/*
 * Checks the lookup in a threshold table, once with rows read as part of the table and once with
 * configs held by address. The lookup walks the rows in stored order and returns the first whose
 * minimum is at or below the value; when no row qualifies, the last one serves. Small subclasses
 * expose the result in a form the tests can compare.
 */
#include "game/ThresholdConfig.h"

#include <gtest/gtest.h>

#include "engine/content/Fields.h"
#include "game/user_interface/OutcomePopupConfig.h"
#include "support/ReadJson.h"

namespace {

struct Row : Gameplay::IThreshold {
    float minimum = 0.0f;
    int id = 0;
    float MinimumThreshold() const override { return minimum; }
    void Fields(Engine::FieldVisitor& f) {
        f.Field("MinimumThreshold", minimum);
        f.Field("id", id);
    }
};

struct Table : Gameplay::ThresholdConfig<Row> {
    int Lookup(float value) const {
        const Row* row = GetData(value);
        // The ids in these tests start at 1, so -1 can only mean that no row came back.
        return row ? row->id : -1;
    }
};

struct Looks : Gameplay::ThresholdConfig<Gameplay::UserInterface::OutcomePopupConfig> {
    // The table refers to the caller's object, so the object must outlive it; the test below
    // declares its configs before the table.
    void Add(Gameplay::UserInterface::OutcomePopupConfig* look) { data.push_back(look); }
    const Gameplay::UserInterface::OutcomePopupConfig* Lookup(float value) const { return GetData(value); }
};

TEST(ThresholdConfig, AValueTakesTheFirstRowAtOrBelowItAndTheLastRowServesEverythingBelow) {
    Table table;
    Testing::ReadJson(table, R"({"data": [{"MinimumThreshold": 1.0, "id": 1},
                                          {"MinimumThreshold": 0.5, "id": 2},
                                          {"MinimumThreshold": 0.0, "id": 3}]})");
    // 0.99 misses the minimum of 1.0 and falls to the row at 0.5, while -4 is under every minimum
    // and gets the last row, id 3.
    const struct {
        float value;
        int row;
    } cases[] = {{7.0f, 1}, {1.0f, 1}, {0.99f, 2}, {0.5f, 2}, {0.49f, 3}, {0.0f, 3}, {-4.0f, 3}};
    for (const auto& c : cases) EXPECT_EQ(table.Lookup(c.value), c.row) << c.value;
}

TEST(ThresholdConfig, TheTableIsSearchedFromTheTopAsAuthored) {
    // Authored from the lowest minimum up, the first row already takes every value at or above it.
    Table table;
    Testing::ReadJson(table, R"({"data": [{"MinimumThreshold": 0.0, "id": 1},
                                          {"MinimumThreshold": 0.5, "id": 2},
                                          {"MinimumThreshold": 1.0, "id": 3}]})");
    // 2.0 already satisfies the first minimum of 0.0, so the search ends before the closer row at
    // 1.0.
    EXPECT_EQ(table.Lookup(2.0f), 1);
    EXPECT_EQ(table.Lookup(0.7f), 1);
    // -1 satisfies no minimum, so the last row answers although its minimum is the highest.
    EXPECT_EQ(table.Lookup(-1.0f), 3);

    Table empty;
    EXPECT_EQ(empty.Lookup(0.0f), -1);
}

TEST(ThresholdConfig, RowsThatAreAssetsOfTheirOwnAreLookedUpTheSameWay) {
    Gameplay::UserInterface::OutcomePopupConfig gain, neutral, loss;
    Testing::ReadJson(gain, R"({"MinimumThreshold": 1})");
    Testing::ReadJson(neutral, R"({"MinimumThreshold": 0})");
    Testing::ReadJson(loss, R"({"MinimumThreshold": -1})");
    Looks looks;
    looks.Add(&gain);
    looks.Add(nullptr);  // a row whose reference did not resolve
    looks.Add(&neutral);
    looks.Add(&loss);
    EXPECT_EQ(looks.Lookup(3.0f), &gain);
    // 0 fails the minimum of 1, passes over the null row and stops at the minimum of 0.
    EXPECT_EQ(looks.Lookup(0.0f), &neutral);
    EXPECT_EQ(looks.Lookup(-1.0f), &loss);
    EXPECT_EQ(looks.Lookup(-9.0f), &loss);
}

}  // namespace
