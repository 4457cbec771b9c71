/*
 * Turns a map of preference values into JSON text with a checksum, and reads such text back while
 * keeping what it can. Writing and checking share one canonical dump: Write inserts the checksum
 * into it, and Read rebuilds it from the values it kept and compares the result with the checksum
 * stated in the text. Reader walks the text with a single position that moves forward, and
 * readEntry turns one entry into a value of its section's type. Two kinds of failure stay apart
 * throughout: a bad value costs its own entry and adds a line to `dropped`, while broken structure
 * ends the read with a reason and no content.
 */
#include "engine/prefs/PreferenceFile.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/prefs/Utf8.h"

namespace Engine {

namespace {

// The three sections, keys sorted: the form the checksum covers.
std::string canonical(const PreferenceValues& values) {
    // All three sections are created up front, so a store with no floats still dumps an empty
    // "floats" object and an empty store has a well-defined checksum. The library's default object
    // type sorts its keys, which makes the result independent of the order of insertion.
    nlohmann::json root = {{"ints", nlohmann::json::object()},
                           {"floats", nlohmann::json::object()},
                           {"strings", nlohmann::json::object()}};
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            root["ints"][key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            // The JSON library holds a double, so the float is widened through its shortest
            // decimal. A float written, read back and widened again gives the same digits, which
            // the checksum comparison depends on.
            root["floats"][key] = PreferenceFile::ShortestDouble(*f);
        } else {
            root["strings"][key] = std::get<std::string>(value);
        }
    }
    // The `replace` handler puts a replacement character where a string holds invalid UTF-8; the
    // library's default handler would throw from here. Indent, spacing and the final newline are
    // all part of the bytes summed, so changing any of them makes the checksums in existing files
    // mismatch.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// The common reflected CRC-32, computed bit by bit without a table; "123456789" gives cbf43926.
std::uint32_t crc32(const std::string& text) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : text) {
        // Without the cast, a byte from 0x80 up could be sign-extended where char is signed and
        // would flip the upper 24 bits too.
        crc ^= static_cast<unsigned char>(c);
        // `0u - (crc & 1u)` is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A forgiving reader of one JSON object of sections: it keeps its place through anything a single value
// can hold (bytes that are not UTF-8, control characters, numbers of any size) and fails only where the
// structure itself is broken.
class Reader {
  public:
    // Keeps a reference, not a copy: the text must outlive the reader.
    explicit Reader(const std::string& text) : m_text(text) {}

    bool AtEnd() {
        space();
        return m_at >= m_text.size();
    }
    bool Eat(char c) {
        space();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    // Skips white space and then looks without consuming. The end of the text answers '\0', which
    // matches none of the characters the callers test for, so they need no separate end check.
    char Peek() {
        space();
        return m_at < m_text.size() ? m_text[m_at] : '\0';
    }
    std::size_t At() const { return m_at; }

    // A quoted text into `out`; `clean` turns false when it held something JSON text cannot (a control
    // character, an unknown escape, a lone surrogate, bytes that are not UTF-8). False when no closing
    // quote follows.
    bool String(std::string& out, bool& clean) {
        clean = true;
        out.clear();
        if (!Eat('"')) return false;
        while (m_at < m_text.size()) {
            const auto c = static_cast<unsigned char>(m_text[m_at++]);
            if (c == '"') {
                // UTF-8 is judged on the decoded text, once it is complete, since a character's
                // bytes arrive one at a time. An unclean text still returns true: the reader
                // stands after the closing quote and can go on to the next entry.
                if (!IsUtf8(out)) clean = false;
                return true;
            }
            if (c < 0x20) clean = false;
            if (c != '\\') {
                out.push_back(static_cast<char>(c));
                continue;
            }
            if (m_at >= m_text.size()) return false;
            const char e = m_text[m_at++];
            switch (e) {
                case '"':
                    out.push_back('"');
                    break;
                case '\\':
                    out.push_back('\\');
                    break;
                case '/':
                    out.push_back('/');
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                case 'u':
                    unicode(out, clean);
                    break;
                default:
                    // Both the backslash and the unknown character are left out of `out`.
                    clean = false;
            }
        }
        return false;
    }

    // A number's text, as loosely as its digits allow: sign, digits, fraction, exponent.
    bool Number(std::string& token) {
        space();
        const std::size_t start = m_at;
        auto digits = [this] {
            const std::size_t from = m_at;
            while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') ++m_at;
            return m_at > from;
        };
        if (m_at < m_text.size() && m_text[m_at] == '-') ++m_at;
        if (!digits()) return false;
        if (m_at < m_text.size() && m_text[m_at] == '.') {
            ++m_at;
            if (!digits()) return false;
        }
        if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
            ++m_at;
            if (m_at < m_text.size() && (m_text[m_at] == '+' || m_text[m_at] == '-')) ++m_at;
            if (!digits()) return false;
        }
        token = m_text.substr(start, m_at - start);
        return true;
    }

    // Any value, only checked for its structure; nested no deeper than a store would ever be.
    bool Skip(int depth = 0) {
        // Bounds the recursion, and with it the stack a hostile or damaged nesting can use: 33
        // arrays inside one another pass when the innermost is empty, and a 34th fails.
        if (depth > 32) return false;
        const char c = Peek();
        std::string text;
        bool clean = true;
        if (c == '"') return String(text, clean);
        if (c == '-' || (c >= '0' && c <= '9')) return Number(text);
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++m_at;
            // The empty object or array is handled first, because the loop below demands a value
            // after the opening bracket and after each comma; a trailing comma therefore fails.
            if (Eat(close)) return true;
            do {
                if (c == '{' && !(String(text, clean) && Eat(':'))) return false;
                if (!Skip(depth + 1)) return false;
            } while (Eat(','));
            return Eat(close);
        }
        for (const char* word : {"true", "false", "null"}) {
            const std::string w = word;
            if (m_text.compare(m_at, w.size(), w) == 0) {
                m_at += w.size();
                return true;
            }
        }
        return false;
    }

  private:
    void space() {
        while (m_at < m_text.size() &&
               (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n' || m_text[m_at] == '\r'))
            ++m_at;
    }

    bool hex4(std::uint32_t& point) {
        if (m_at + 4 > m_text.size()) return false;
        point = 0;
        for (int k = 0; k < 4; ++k) {
            const char h = m_text[m_at + static_cast<std::size_t>(k)];
            int digit = -1;
            if (h >= '0' && h <= '9') digit = h - '0';
            if (h >= 'a' && h <= 'f') digit = h - 'a' + 10;
            if (h >= 'A' && h <= 'F') digit = h - 'A' + 10;
            if (digit < 0) return false;
            point = point << 4 | static_cast<std::uint32_t>(digit);
        }
        m_at += 4;
        return true;
    }

    void unicode(std::string& out, bool& clean) {
        std::uint32_t point = 0;
        if (!hex4(point)) {
            clean = false;
            return;
        }
        if (point >= 0xD800 && point <= 0xDBFF) {
            std::uint32_t low = 0;
            if (m_text.compare(m_at, 2, "\\u") != 0) {
                clean = false;
                return;
            }
            m_at += 2;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) {
                clean = false;
                return;
            }
            point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        } else if (point >= 0xDC00 && point <= 0xDFFF) {
            clean = false;
            return;
        }
        AppendUtf8(out, point);
    }

    const std::string& m_text;
    std::size_t m_at = 0;
};

// The value of one entry of `section`, or nothing with the reason the store cannot take it. The reader
// stands on the entry's first character.
std::optional<PreferenceValue> readEntry(Reader& reader, const std::string& section, std::string& why,
                                         bool& broken) {
    const char c = reader.Peek();
    std::string token;
    bool clean = true;
    if (c == '"') {
        // `broken` is set to true here but never reset, so the caller must pass it in as false.
        // The value is consumed before its type is judged, which leaves the reader after it even
        // when the entry is refused.
        if (!reader.String(token, clean)) return broken = true, std::nullopt;
        if (section != "strings") {
            why = section == "ints" ? "not an integer" : "not a number";
            return std::nullopt;
        }
        if (!clean) {
            why = "not a valid UTF-8 text";
            return std::nullopt;
        }
        return token;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
        if (!reader.Number(token)) return broken = true, std::nullopt;
        if (section == "strings") {
            why = "not a string";
            return std::nullopt;
        }
        if (section == "ints") {
            // Refused by spelling, not by value: 2.0 and 1e3 are not integers here although their
            // values are whole.
            if (token.find_first_of(".eE") != std::string::npos) {
                why = "not an integer";
                return std::nullopt;
            }
            long long value = 0;
            const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
            // Parsing as long long first lets 2147483648 be seen as too large for an int; a number
            // too long even for that is caught through `ec`.
            if (ec != std::errc() || value < INT_MIN || value > INT_MAX) {
                why = "out of the range of an int";
                return std::nullopt;
            }
            return static_cast<int>(value);
        }
        // Checked as a double: converting an out-of-range double to float is undefined. The shortest
        // decimal of the largest float reads back a little above it as a double, and still means it: every
        // double below the midpoint between the largest float and 2^128 rounds to the largest float.
        double d = 0.0;
        const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), d);
        constexpr float largest = std::numeric_limits<float>::max();
        // The largest float is 2^128 - 2^104, so the midpoint to 2^128 lies at 2^128 - 2^103.
        const double roundsToLargest = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
        if (ec == std::errc() && std::isfinite(d) && std::fabs(d) < roundsToLargest) {
            if (std::fabs(d) <= static_cast<double>(largest)) return static_cast<float>(d);
            // Reached by 3.4028235e38, for example, which is just above the largest float as a
            // double; casting it directly would be the undefined conversion.
            return d > 0 ? largest : -largest;
        }
        why = "out of the range of a float";
        return std::nullopt;
    }
    // What is left is true, false, null, an object, an array or no value at all. Skip steps over
    // the first five so that only this entry is lost, and fails on the last.
    if (!reader.Skip()) return broken = true, std::nullopt;
    why = section == "ints" ? "not an integer" : section == "floats" ? "not a number" : "not a string";
    return std::nullopt;
}

std::string shownName(const std::string& text) {
    // The name as the log can show it: control characters and, in text that is not UTF-8, every byte past
    // ASCII become '?'.
    std::string shown;
    // The cast keeps bytes of multi-byte characters, negative where char is signed, from being
    // taken for control characters.
    for (const char c : text) shown.push_back(static_cast<unsigned char>(c) < 0x20 ? '?' : c);
    if (!IsUtf8(shown))
        for (char& c : shown)
            if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    return "\"" + shown + "\"";
}

}  // namespace

double PreferenceFile::ShortestDouble(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The plain widening stands as the answer should the conversion to text fail.
    double result = value;
    if (ec == std::errc()) std::from_chars(buffer, end, result);
    return result;
}

std::string PreferenceFile::Checksum(const PreferenceValues& values) {
    char digits[16];
    // Zero padding and lower case matter, because Read compares the checksum as text, not as a
    // number.
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(crc32(canonical(values))));
    return std::string("crc32:") + digits;
}

std::string PreferenceFile::Write(const PreferenceValues& values) {
    std::string text = canonical(values);
    // The checksum goes first, so that the sections read as they always have.
    text.insert(text.find('{') + 1, "\n  \"checksum\": \"" + Checksum(values) + "\",");
    return text;
}

std::optional<PreferenceFileContent> PreferenceFile::Read(const std::string& text, std::string& reason) {
    Reader reader(text);
    auto broken = [&reader, &reason] {
        reason = "not valid JSON from byte " + std::to_string(reader.At());
        return std::nullopt;
    };
    if (reader.AtEnd()) {
        reason = "empty";
        return std::nullopt;
    }
    if (reader.Peek() != '{') {
        reason = "not a JSON object";
        return std::nullopt;
    }
    reader.Eat('{');
    PreferenceFileContent content;
    std::string stated;
    std::set<std::string> sections;
    // Remembers which section each accepted key came from. Keys share one map across sections, so
    // a key can be held by a single section.
    std::map<std::string, std::string> sectionOf;
    if (!reader.Eat('}')) {
        do {
            std::string section;
            bool clean = true;
            if (!reader.String(section, clean) || !reader.Eat(':')) return broken();
            if (section == "checksum") {
                content.hasChecksum = true;
                // A checksum that is not a string still counts as present, and the cleared text
                // cannot equal one that starts with "crc32:", so the file is reported as not
                // matching. If the member appears twice, the later one decides.
                if (reader.Peek() != '"' || !reader.String(stated, clean)) {
                    if (!reader.Skip()) return broken();
                    stated.clear();
                }
                // In a do-while, `continue` goes to the condition, so the comma after this member
                // is still consumed. The other two below rely on the same thing.
                continue;
            }
            const bool known = clean && (section == "ints" || section == "floats" || section == "strings");
            if (!known || reader.Peek() != '{') {
                if (!reader.Skip()) return broken();
                content.dropped.push_back(known ? "a section " + shownName(section) + " (not an object)"
                                                : "an unknown section " + shownName(section) +
                                                      " (only ints, floats and strings are kept)");
                continue;
            }
            if (!sections.insert(section).second)
                content.dropped.push_back("a second section " + shownName(section) +
                                          " (its keys are judged each on its own)");
            reader.Eat('{');
            if (reader.Eat('}')) continue;
            do {
                std::string key;
                bool keyClean = true;
                if (!reader.String(key, keyClean) || !reader.Eat(':')) return broken();
                const std::string name = "the key " + shownName(section + "." + key);
                std::string why;
                bool structureBroken = false;
                // The value is read even when the key is unusable, because the reader has to get
                // past it to reach the next entry.
                std::optional<PreferenceValue> value = readEntry(reader, section, why, structureBroken);
                if (structureBroken) return broken();
                if (!keyClean) {
                    content.dropped.push_back(name + " (a key that is not valid UTF-8)");
                } else if (!value) {
                    // This test comes before the key is claimed in `sectionOf`. With "A" holding a
                    // string in ints and 1.5 in floats, the first is dropped and the second is
                    // kept; among usable values, the first one wins.
                    content.dropped.push_back(name + " (" + why + ")");
                } else if (auto [it, fresh] = sectionOf.emplace(key, section); !fresh) {
                    content.dropped.push_back(name + (it->second == section
                                                          ? " (the key is already in this section)"
                                                          : " (the key is already in another section)"));
                } else {
                    content.values.emplace(key, std::move(*value));
                }
            } while (reader.Eat(','));
            if (!reader.Eat('}')) return broken();
        } while (reader.Eat(','));
        if (!reader.Eat('}')) return broken();
    }
    if (!reader.AtEnd()) content.dropped.push_back("bytes after its end (ignored)");
    // Computed over the values kept, so a dropped entry that the stated checksum had covered shows
    // up as a mismatch as well. Text without a checksum counts as matching.
    content.checksumMatches = !content.hasChecksum || stated == Checksum(content.values);
    return content;
}

}  // namespace Engine
