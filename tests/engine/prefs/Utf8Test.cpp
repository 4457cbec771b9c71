/*
 * Checks Engine::IsUtf8 against a table of byte strings, each paired with the verdict it must
 * give. One parameterised test takes the rows in turn, so each row passes or fails on its own.
 * Accepted and refused rows sit on either side of the same boundary, so a check that is off by one
 * code point fails a row.
 */
#include "engine/prefs/Utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/CaseName.h"

namespace {

// Text as bytes, and whether it is valid UTF-8: each length of sequence at the edges of what it may
// encode, next to the overlong, surrogate and beyond-Unicode neighbours that are refused.
struct Utf8Case {
    const char* name;
    // Built from a plain literal, so a zero byte inside a row would end the string there.
    std::string bytes;
    bool valid;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Utf8Case.
void PrintTo(const Utf8Case& c, std::ostream* os) {
    *os << c.name;
}

class Utf8Text : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Text, IsValidExactlyWhenEachSequenceEncodesOneCharacterInItsShortestForm) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(Engine::IsUtf8(c.bytes), c.valid);
}

// For example, C2 80 carries 2 * 64 + 0 = 128, the first value that needs two bytes, while C1 BF
// carries 1 * 64 + 63 = 127, which fits in one. A hex escape swallows every hex digit after it, so
// a row with such a letter right after an escape must split its literal.
INSTANTIATE_TEST_SUITE_P(Sequences, Utf8Text,
                         ::testing::Values(Utf8Case{"Ascii", "Zoe", true},
                                           Utf8Case{"TwoBytes", "Zo\xc3\xab", true},
                                           Utf8Case{"TwoBytesLowest", "\xc2\x80", true},
                                           Utf8Case{"TwoBytesOverlong", "\xc1\xbf", false},
                                           Utf8Case{"ThreeBytesLowest", "\xe0\xa0\x80", true},
                                           Utf8Case{"ThreeBytesOverlong", "\xe0\x9f\xbf", false},
                                           Utf8Case{"BelowTheSurrogates", "\xed\x9f\xbf", true},
                                           Utf8Case{"FirstSurrogate", "\xed\xa0\x80", false},
                                           Utf8Case{"LastSurrogate", "\xed\xbf\xbf", false},
                                           Utf8Case{"AboveTheSurrogates", "\xee\x80\x80", true},
                                           Utf8Case{"ThreeBytesHighest", "\xef\xbf\xbf", true},
                                           Utf8Case{"FourBytesLowest", "\xf0\x90\x80\x80", true},
                                           Utf8Case{"FourBytesOverlong", "\xf0\x8f\xbf\xbf", false},
                                           Utf8Case{"FourBytesHighest", "\xf4\x8f\xbf\xbf", true},
                                           Utf8Case{"BeyondUnicode", "\xf4\x90\x80\x80", false},
                                           Utf8Case{"ALoneContinuation", "a\x80", false},
                                           Utf8Case{"CutShort", "\xe2\x82", false}),
                         Testing::CaseName{});

}  // namespace
