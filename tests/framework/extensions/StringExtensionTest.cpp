/*
 * Checks placeholder formatting with arguments given in the call and with a list of strings built
 * at run time. Text that can't be formatted must come back as written instead of throwing, so a
 * table pins the odd cases and a seeded random test tries many more mixtures of braces.
 */
#include "framework/extensions/StringExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace {

using Quillon::Extensions::StringExtension;

TEST(StringExtension, ReplacesPlaceholdersByArgumentIndex) {
    EXPECT_EQ(StringExtension::Formatted("Level {0}", 3), "Level 3");
    EXPECT_EQ(StringExtension::Formatted("Actions {0}/{1}", 2, 10), "Actions 2/10");
    // An index may repeat and need not follow the order of the arguments.
    EXPECT_EQ(StringExtension::Formatted("{1} & {0}, {1}!", std::string("Tom"), "Anna"), "Anna & Tom, Anna!");
    EXPECT_EQ(StringExtension::Formatted("{0} / {1}", -4, 1.5), "-4 / 1.5");
    EXPECT_EQ(StringExtension::Formatted("no placeholders"), "no placeholders");
}

TEST(StringExtension, ArgumentsKnownOnlyAtRunTime) {
    const std::vector<std::string> names{"Anna", "Tom"};
    // Index 2 is past the end of the two names, so its placeholder stays while the others are
    // filled.
    EXPECT_EQ(StringExtension::Formatted("{1} marries {0}, {2}", names), "Tom marries Anna, {2}");
    EXPECT_EQ(StringExtension::Formatted("{0}", std::vector<std::string>{}), "{0}");
}

TEST(StringExtension, WhatCannotBeFormattedStaysAsWritten) {
    struct Case {
        std::string format, text;
    };
    // Every row is formatted with the arguments ("Anna", 7).
    const std::vector<Case> cases{
        {"{{0}}", "{0}"},
        {"{{", "{"},
        {"}}", "}"},
        {"{", "{"},
        {"}", "}"},
        {"a { b } c", "a { b } c"},
        {"{x}", "{x}"},
        {"{99} and {1}", "{99} and 7"},
        {"{2}", "{2}"},
        {"{-1}", "{-1}"},
        {"{ 0}", "{ 0}"},
        {"{0 }", "{0 }"},
        {"{0", "{0"},
        {"{0:", "{0:"},
        {"{0}}", "Anna}"},
        {"{{{0}}}", "{Anna}"},
        {"{1:03}", "007"},
        {"{0:d}", "{0:d}"},
        {"{1:N2} left", "{1:N2} left"},
        {"{0:{1}}", "{0:7}"},
        {"{99999999999}", "{99999999999}"},
        {"", ""},
    };
    // Doubled braces are halved, and what remains is read from the left. So {{{0}}} is an escaped
    // brace, the placeholder and another escaped brace, giving {Anna}. A format that doesn't suit
    // its argument leaves the placeholder alone: 03 pads the number 7 to 007, but d can't apply to
    // a string. In {0:{1}} the outer part fails and the inner one is still filled.
    for (const Case& c : cases)
        EXPECT_EQ(StringExtension::Formatted(c.format, "Anna", 7), c.text) << c.format;
}

TEST(StringExtension, ArbitraryBraceSoupNeverThrowsAndKeepsItsText) {
    // Without arguments nothing can be formatted: the text comes back with its doubled braces halved.
    const std::string alphabet = "{}{}0123:x ";
    // The fixed seed makes a failing string come up again on the next run.
    Engine::Random::Seed(42);
    for (int round = 0; round < 2000; ++round) {
        std::string format;
        const int length = Engine::Random::Range(0, 12);
        for (int i = 0; i < length; ++i)
            format += alphabet[static_cast<std::size_t>(
                Engine::Random::Range(0, static_cast<int>(alphabet.size())))];
        std::string expected;
        for (std::size_t i = 0; i < format.size(); ++i) {
            expected += format[i];
            // Skips the second brace of an equal pair, so pairs are taken from the left: three
            // opening braces give two, one from the pair and one left over.
            if ((format[i] == '{' || format[i] == '}') && i + 1 < format.size() && format[i + 1] == format[i])
                ++i;
        }
        EXPECT_EQ(StringExtension::Formatted(format), expected) << format;
        // With arguments the right text is not worked out here; this only demands that no mixture
        // throws.
        EXPECT_NO_THROW(StringExtension::Formatted(format, 1, "two", 3.0));
    }
}

}  // namespace
