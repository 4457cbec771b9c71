/*
 * Runs a table of amounts through the number formatter, with rows on both sides of the points
 * where the unit or the number of decimals changes.
 */
#include "framework/extensions/NumberFormatter.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using Quillon::Extensions::NumberFormatter;

TEST(NumberFormatter, BandsAndTheirEdges) {
    struct Case {
        int amount;
        std::string text;
    };
    // Decimals by band: none below 1000, one up to 9999, two up to 99999, one up to 999999, then
    // two below 100 million and one above. The band is chosen before rounding, so 999999 gives
    // 1000k and not 1M. Halves round up, as in 1050 to 1.1k, and trailing zeros are dropped.
    const std::vector<Case> cases{
        {0, "0"},
        {999, "999"},
        {-2500, "-2500"},
        {INT_MIN, "-2147483648"},
        {1000, "1k"},
        {1049, "1k"},
        {1050, "1.1k"},
        {1260, "1.3k"},
        {9949, "9.9k"},
        {9950, "10k"},
        {9999, "10k"},
        {10000, "10k"},
        {10005, "10.01k"},
        {10100, "10.1k"},
        {15678, "15.68k"},
        {99999, "100k"},
        {100000, "100k"},
        {123456, "123.5k"},
        {999949, "999.9k"},
        {999999, "1000k"},
        {1000000, "1M"},
        {1234567, "1.23M"},
        {1005000, "1.01M"},
        {99999999, "100M"},
        {100000000, "100M"},
        {123456789, "123.5M"},
        {INT_MAX, "2147.5M"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFormatter::GetFormatedNumber(c.amount), c.text) << c.amount;
}

}  // namespace
