/*
 * Checks the order that the natural string comparison gives, first pair by pair and then through
 * std::sort.
 */
#include "game/events/NaturalStringComparer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Gameplay::Events::NaturalStringComparer;

TEST(NaturalStringComparer, DigitRunsCompareByLengthThenDigitsAndTheRestByCharacter) {
    const struct {
        const char* x;
        const char* y;
        int sign;
    } cases[] = {
        {"E2", "E10", -1},   {"E10", "E2", 1},          {"E7", "E007", -1}, {"Ab", "Abc", -1},
        {"Abc", "Ab", 1},    {"Event2", "Event02", -1}, {"a1b", "a1b", 0},  {"B1", "a1", -1},
        {"x9y", "x10a", -1}, {"x10a", "x10b", -1},      {"", "a", -1},      {"12", "12a", -1},
    };
    // Only the sign of the result is compared, so its size may vary. "E7" comes before "E007"
    // since its digit run is shorter, and "x9y" before "x10a" since the digits decide before the
    // later letters.
    for (const auto& c : cases) {
        const int result = NaturalStringComparer::Compare(std::string(c.x), std::string(c.y));
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.x << " vs " << c.y;
    }

    const std::string some = "a";
    // The pointer form accepts null and places it before any string.
    EXPECT_EQ(NaturalStringComparer::Compare(nullptr, nullptr), 0);
    EXPECT_EQ(NaturalStringComparer::Compare(nullptr, &some), -1);
    EXPECT_EQ(NaturalStringComparer::Compare(&some, nullptr), 1);
}

TEST(NaturalStringComparer, SortsNamesAsAPersonReadsThem) {
    std::vector<std::string> names = {"Event10", "event1", "Event2", "Event02"};
    std::sort(names.begin(), names.end(), NaturalStringComparer());
    // "Event02" precedes "Event10" because runs of equal length compare digit by digit; "event1"
    // comes last because 'E' sorts before 'e'.
    EXPECT_EQ(names, (std::vector<std::string>{"Event2", "Event02", "Event10", "event1"}));
}

}  // namespace
