/*
 * Turns JSON text into an nlohmann value, trying a fast parser first and nlohmann's own parser
 * when that one gives up. The fast parser moves a single cursor forward through the text, and each
 * step leaves it just past what it consumed. A false from any step abandons the whole attempt, so
 * half-built values and the cursor's position no longer matter then. Refusing valid text costs
 * only time, but accepting text that nlohmann refuses, or giving another value for it, would
 * change the result.
 */
#include "engine/content/JsonParse.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Engine {

namespace {

using nlohmann::json;

// A recursive descent over the text. Each Parse* answers false where the text leaves the common case; the
// caller then hands the whole text to nlohmann, which decides (and words) what is wrong.
class QuickParser {
  public:
    // Keeps pointers into the caller's text, which must outlive the parser. The text need not end
    // in a zero, so reads are checked against m_end.
    explicit QuickParser(std::string_view text) : m_at(text.data()), m_end(text.data() + text.size()) {}

    std::optional<json> Document() {
        if (m_at != m_end && static_cast<unsigned char>(*m_at) == 0xEF) return std::nullopt;  // a BOM
        json value;
        skipSpace();
        if (!parseValue(value, 0)) return std::nullopt;
        skipSpace();
        // Anything but whitespace after the value is refused, as in "1 2".
        if (m_at != m_end) return std::nullopt;
        return value;
    }

  private:
    // Bounds the recursion, and with it the stack used. The outermost container has depth 1, so
    // 400 nested levels are parsed here and a 401st sends the text to nlohmann.
    static constexpr int kMaxDepth = 400;

    void skipSpace() {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t')) ++m_at;
    }

    // The length is compared first, so the view never reaches past the end. What follows the word
    // is left to the caller: in "truex" the word matches, then the x is refused where a comma, a
    // closing bracket or the end must stand.
    bool literal(std::string_view word) {
        if (static_cast<std::size_t>(m_end - m_at) < word.size() ||
            std::string_view(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    // Expects leading whitespace to be skipped already. `depth` counts the containers around this
    // value.
    bool parseValue(json& out, int depth) {
        if (m_at == m_end) return false;
        switch (*m_at) {
            case '{':
                return parseObject(out, depth + 1);
            case '[':
                return parseArray(out, depth + 1);
            case '"': {
                std::string text;
                if (!parseString(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't':
                // Set before the word is checked, which is harmless because a false discards the
                // whole document.
                out = true;
                return literal("true");
            case 'f':
                out = false;
                return literal("false");
            case 'n':
                out = nullptr;
                return literal("null");
            default:
                return parseNumber(out);
        }
    }

    // Each member is parsed straight into its slot in the object. Every successful branch of
    // parseValue assigns a whole new value, so {"a":[1],"a":2} ends with 2 and nothing of the
    // array.
    bool parseObject(json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++m_at;  // '{'
        out = json::object();
        skipSpace();
        if (m_at != m_end && *m_at == '}') {
            ++m_at;
            return true;
        }
        // After a comma the loop demands another key, so {"a":1,} is refused.
        for (;;) {
            skipSpace();
            if (m_at == m_end || *m_at != '"') return false;
            std::string key;
            if (!parseString(key)) return false;
            skipSpace();
            if (m_at == m_end || *m_at != ':') return false;
            ++m_at;
            skipSpace();
            // A key given twice keeps its last value, as nlohmann's own parser does.
            if (!parseValue(out[std::move(key)], depth)) return false;
            skipSpace();
            if (m_at == m_end) return false;
            if (*m_at == '}') {
                ++m_at;
                return true;
            }
            if (*m_at != ',') return false;
            ++m_at;
        }
    }

    bool parseArray(json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++m_at;  // '['
        out = json::array();
        skipSpace();
        if (m_at != m_end && *m_at == ']') {
            ++m_at;
            return true;
        }
        for (;;) {
            skipSpace();
            // A new element each round, appended only once complete. After a trailing comma, as in
            // [1,], parseValue meets the bracket, takes it for a number and fails.
            json element;
            if (!parseValue(element, depth)) return false;
            out.push_back(std::move(element));
            skipSpace();
            if (m_at == m_end) return false;
            if (*m_at == ']') {
                ++m_at;
                return true;
            }
            if (*m_at != ',') return false;
            ++m_at;
        }
    }

    static int hexValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Moves the cursor only when all four digits are good. "00e9" builds 0, 0, 14, then 14 * 16 +
    // 9 = 233, which is 0xE9.
    bool hex4(unsigned& out) {
        if (m_end - m_at < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexValue(m_at[i]);
            if (digit < 0) return false;
            out = out * 16 + static_cast<unsigned>(digit);
        }
        m_at += 4;
        return true;
    }

    // 0xE9 needs two bytes: 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9. The only caller has already
    // refused lone surrogates and joined pairs, so `code` is a real character of at most 0x10FFFF,
    // which four bytes can hold.
    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // An escape after its backslash.
    bool escape(std::string& out) {
        if (m_at == m_end) return false;
        const char c = *m_at++;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u': {
                unsigned code = 0;
                if (!hex4(code)) return false;
                if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a low surrogate alone
                if (code >= 0xD800 && code <= 0xDBFF) {
                    unsigned low = 0;
                    if (m_end - m_at < 2 || m_at[0] != '\\' || m_at[1] != 'u') return false;
                    m_at += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(out, code);
                return true;
            }
            default:
                return false;
        }
    }

    // One well-formed UTF-8 sequence of two to four bytes (the Unicode standard's table of them).
    bool utf8Sequence(std::string& out) {
        const auto byte = [this](std::ptrdiff_t i) { return static_cast<unsigned char>(m_at[i]); };
        const unsigned char lead = byte(0);
        int length = 0;
        // Narrowed below for four lead bytes: after 0xE0 and 0xF0 to refuse characters written
        // longer than needed, after 0xED to refuse surrogates, and after 0xF4 to refuse codes
        // above 0x10FFFF.
        unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // Must precede the reads below, since a sequence may be cut off by the end of the text.
        if (m_end - m_at < length) return false;
        if (byte(1) < low || byte(1) > high) return false;
        for (int i = 2; i < length; ++i)
            if (byte(i) < 0x80 || byte(i) > 0xBF) return false;
        out.append(m_at, static_cast<std::size_t>(length));
        m_at += length;
        return true;
    }

    // The cursor must stand on the opening quote. Text is appended to `out`, so callers pass an
    // empty string.
    bool parseString(std::string& out) {
        ++m_at;  // '"'
        for (;;) {
            // Plain ASCII is gathered and appended in one go. The run may be empty, as between two
            // escapes.
            const char* run = m_at;
            while (m_at != m_end && *m_at != '"' && *m_at != '\\' &&
                   static_cast<unsigned char>(*m_at) >= 0x20 && static_cast<unsigned char>(*m_at) < 0x80)
                ++m_at;
            out.append(run, static_cast<std::size_t>(m_at - run));
            if (m_at == m_end) return false;
            const unsigned char c = static_cast<unsigned char>(*m_at);
            if (c == '"') {
                ++m_at;
                return true;
            }
            if (c == '\\') {
                ++m_at;
                if (!escape(out)) return false;
            } else if (c >= 0x80) {
                if (!utf8Sequence(out)) return false;
            } else {
                return false;  // a control character
            }
        }
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, converted as nlohmann converts it: a whole number
    // without a sign is unsigned, with one signed, and one that does not fit either is a double.
    bool parseNumber(json& out) {
        const char* start = m_at;
        bool negative = false, whole = true;
        if (m_at != m_end && *m_at == '-') {
            negative = true;
            ++m_at;
        }
        if (m_at == m_end || !isDigit(*m_at)) return false;
        // A leading zero ends the whole part. In "012" the number is 0, and the caller then
        // refuses the 1.
        if (*m_at == '0') {
            ++m_at;
        } else {
            while (m_at != m_end && isDigit(*m_at)) ++m_at;
        }
        if (m_at != m_end && *m_at == '.') {
            // A fraction or an exponent makes the number a double even when its value is whole, so
            // 1.0 and 1e2 are not stored as integers.
            whole = false;
            ++m_at;
            if (m_at == m_end || !isDigit(*m_at)) return false;
            while (m_at != m_end && isDigit(*m_at)) ++m_at;
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            whole = false;
            ++m_at;
            if (m_at != m_end && (*m_at == '+' || *m_at == '-')) ++m_at;
            if (m_at == m_end || !isDigit(*m_at)) return false;
            while (m_at != m_end && isDigit(*m_at)) ++m_at;
        }
        // The conversions want a terminated text; numbers are short.
        const std::string token(start, m_at);
        char* end = nullptr;
        if (whole && !negative) {
            // strtoull sets errno on overflow but never clears it, so an older error would look
            // like one. 18446744073709551615 still fits; one more sets errno and falls through to
            // the double below.
            errno = 0;
            const unsigned long long value = std::strtoull(token.c_str(), &end, 10);
            if (errno == 0) {
                out = static_cast<std::uint64_t>(value);
                return true;
            }
        } else if (whole) {
            errno = 0;
            // -9223372036854775808 is the lowest that fits; anything below it becomes a double
            // too.
            const long long value = std::strtoll(token.c_str(), &end, 10);
            if (errno == 0) {
                out = static_cast<std::int64_t>(value);
                return true;
            }
        }
        const double value = std::strtod(token.c_str(), &end);
        if (!std::isfinite(value)) return false;  // nlohmann refuses it as an overflow
        out = value;
        return true;
    }

    // The next unread character; m_end is one past the last and is never read.
    const char* m_at;
    const char* m_end;
};

}  // namespace

// The fallback starts again from the first character. It accepts valid text that the fast parser
// declined, such as very deep nesting, and throws an nlohmann::json exception for invalid text,
// which the caller must catch.
json ParseJson(std::string_view text) {
    if (std::optional<json> value = QuickParser(text).Document()) return std::move(*value);
    return json::parse(text.begin(), text.end());
}

}  // namespace Engine
