/*
 * Expands a text's placeholders in one left-to-right pass and copies everything else through. Both
 * public overloads hand their arguments and the count to formatted, which has parsePlaceholder
 * read each single opening brace and gives fmt one placeholder at a time, so a bad one spoils only
 * itself. Anything else that throws, such as a failed allocation, ends in fallback, which returns
 * the text unformatted.
 */
#include "framework/extensions/StringExtension.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace Quillon::Extensions {

namespace {

// The placeholder that starts at format[start] ('{'), or false when there is none there.
struct Placeholder {
    std::size_t index = 0;
    std::string_view spec;
    std::size_t end = 0;  // one past its '}'
};

bool parsePlaceholder(std::string_view format, std::size_t start, Placeholder& out) {
    std::size_t i = start + 1;
    std::size_t digits = 0;
    std::size_t index = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        // At most six digits, so the index cannot overflow; a longer number makes the whole
        // placeholder plain text.
        if (++digits > 6) return false;
        index = index * 10 + static_cast<std::size_t>(format[i] - '0');
        ++i;
    }
    if (digits == 0 || i >= format.size()) return false;
    std::size_t specStart = i;
    if (format[i] == ':') {
        specStart = ++i;
        while (i < format.size() && format[i] != '}' && format[i] != '{') ++i;
        // A spec that meets another opening brace before its closing one is refused, so nested
        // fields such as "{0:{1}}" are not supported.
        if (i >= format.size() || format[i] != '}') return false;
    } else if (format[i] != '}') {
        return false;
    }
    out.index = index;
    out.spec = format.substr(specStart, i - specStart);
    out.end = i + 1;
    return true;
}

}  // namespace

std::string StringExtension::formatted(std::string_view format, fmt::format_args args, std::size_t count) {
    std::string text;
    text.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Doubled braces are handled before placeholders, so "{{0}}" comes out as the literal
        // "{0}" and its 0 is never looked up.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            text += c;
            i += 2;
            continue;
        }
        Placeholder placeholder;
        if (c == '{' && parsePlaceholder(format, i, placeholder) && placeholder.index < count) {
            // Rebuilds the placeholder alone as a format string; the outer doubled braces are
            // fmt's escape for a literal brace. An empty spec, as in "{0:}", becomes plain "{0}".
            const std::string single = placeholder.spec.empty()
                                           ? fmt::format("{{{}}}", placeholder.index)
                                           : fmt::format("{{{}:{}}}", placeholder.index, placeholder.spec);
            try {
                text += fmt::vformat(single, args);
            } catch (const fmt::format_error&) {
                text.append(format.substr(i, placeholder.end - i));
            }
            i = placeholder.end;
            continue;
        }
        text += c;
        ++i;
    }
    return text;
}

std::string StringExtension::Formatted(std::string_view format,
                                       const std::vector<std::string>& args) noexcept {
    try {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        // With std::cref the store refers to the strings instead of copying them, which works
        // because args outlives the store.
        for (const std::string& arg : args) store.push_back(std::cref(arg));
        return formatted(format, store, args.size());
    } catch (...) {
        return fallback(format);
    }
}

std::string StringExtension::fallback(std::string_view format) noexcept {
    try {
        return std::string(format);
    } catch (...) {
        return {};
    }
}

}  // namespace Quillon::Extensions
