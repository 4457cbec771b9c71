/*
 * Holds Engine::ParseJson to nlohmann's own parser by running both on the same text and comparing
 * the values or the error messages. The expected side of each comparison is computed by
 * json::parse at run time, so no value or message is written out here. One test feeds a table of
 * good and bad texts through the comparison, the other the .json files found under the content
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/JsonParse.h"

namespace {

using nlohmann::json;

const std::string kShippedContent = std::string(WEDDING_TEST_FIXTURES) + "/../../content";

// Equal values of equal kinds all the way down: nlohmann's own == takes 1, 1u and 1.0 for one value.
bool sameValue(const json& a, const json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        // The loop below is bounded by a alone, so with fewer entries in b its iterator would run
        // past the end.
        if (a.size() != b.size()) return false;
        // Walking both in step works because json keeps an object's keys sorted: equal objects
        // list them in the same order however the text did.
        for (auto it = a.begin(), other = b.begin(); it != a.end(); ++it, ++other)
            if (it.key() != other.key() || !sameValue(*it, *other)) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameValue(a[i], b[i])) return false;
        return true;
    }
    // Only values without children get here, already known to be of one kind, so == has no number
    // types left to convert between.
    return a == b;
}

// What nlohmann's parser makes of the text, or its error.
void expectAsNlohmann(const std::string& text, const std::string& name) {
    std::string expectedError, error;
    // Both start as null and stay null when their parse throws, so for a bad text the value check
    // compares null with null and the messages decide.
    json expected, parsed;
    try {
        expected = json::parse(text);
    } catch (const json::exception& e) {
        expectedError = e.what();
    }
    try {
        parsed = Engine::ParseJson(text);
    } catch (const json::exception& e) {
        error = e.what();
    }
    // An empty string means no error, so this also fails when only one of the two parsers throws.
    EXPECT_EQ(error, expectedError) << name;
    EXPECT_TRUE(sameValue(parsed, expected))
        << name << ": " << parsed.dump() << " against " << expected.dump();
}

TEST(ParseJson, GivesNlohmannsValueOrErrorForEveryKindOfText) {
    // 2000 opening and 2000 closing brackets make one valid array nested 2000 deep.
    const std::string deep = std::string(2000, '[') + std::string(2000, ']');
    // In the limits case 18446744073709551615 is the largest unsigned 64-bit value and the next
    // number no longer fits, so nlohmann turns it into a double; the same happens one below
    // -9223372036854775808.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"an object, spaces around", " \n\t{\"a\": 1, \"b\": [true, false, null], \"c\": {}} \r\n"},
        {"a key given twice keeps the last", R"({"a": 1, "b": 2, "a": [3]})"},
        {"whole numbers at their limits",
         "[0, -0, 18446744073709551615, 18446744073709551616, 9223372036854775807, -9223372036854775808, "
         "-9223372036854775809]"},
        {"numbers with fractions and exponents", "[1.5, -0.0, 1e3, 1E-2, 2.5e+2, 0.1, 123456789.123456789]"},
        {"escapes", R"(["\" \\ \/ \b \f \n \r \t", "\u0041\u00e9\u20ac\ud83d\ude00", "\u0000"])"},
        {"well-formed UTF-8 of every length", "[\"A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\", \"\x7F\"]"},
        {"a byte-order mark", "\xEF\xBB\xBF{\"a\": 1}"},
        {"nesting beyond the quick parser's depth", deep},
        {"plain values at the top", "\"text\""},
        {"empty text", ""},
        {"only space", "  \n"},
        {"an unclosed object", R"({"a": 1)"},
        {"a comma before the end", R"({"a": 1,})"},
        {"a missing colon", R"({"a" 1})"},
        {"a missing comma", "[1 2]"},
        {"text after the value", "[1] x"},
        {"a key that is not a string", "{a: 1}"},
        {"a leading zero", "[01]"},
        {"a point without digits", "[1.]"},
        {"a sign alone", "[-]"},
        {"an exponent without digits", "[1e]"},
        {"a number too large for a double", "[1e400]"},
        {"a cut literal", "[tru]"},
        {"a literal with more", "[nulls]"},
        {"a control character in a string", "[\"a\x01\"]"},
        {"an unclosed string", "[\"abc"},
        {"an unknown escape", R"(["\q"])"},
        {"a short \\u escape", R"(["\u12"])"},
        {"a high surrogate alone", R"(["\ud800"])"},
        {"a high surrogate before a plain escape", R"(["\ud800\u0041"])"},
        {"a low surrogate alone", R"(["\udc00"])"},
        {"an overlong UTF-8 sequence", "[\"\xC0\x80\"]"},
        {"an encoded surrogate", "[\"\xED\xA0\x80\"]"},
        {"a UTF-8 sequence beyond U+10FFFF", "[\"\xF4\x90\x80\x80\"]"},
        {"a cut UTF-8 sequence", "[\"\xE2\x82\"]"},
        {"a stray continuation byte", "[\"\x80\"]"},
        {"a byte above ASCII outside a string", "[\xC3\xA9]"},
        {"half a byte-order mark", "\xEF\xBB{}"},
    };
    for (const auto& [name, text] : cases) expectAsNlohmann(text, name);
}

TEST(ParseJson, ReadsEveryShippedContentFileAsNlohmannDoes) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kShippedContent)) {
        if (entry.path().extension() != ".json") continue;
        // Binary mode hands both parsers the bytes exactly as they are on disk.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        expectAsNlohmann(text.str(), entry.path().string());
        ++files;
    }
    // Without this the test would pass on a folder that holds no .json file.
    EXPECT_GT(files, 0);
}

}  // namespace
