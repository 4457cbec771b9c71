#pragma once

#include <fmt/core.h>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::Extensions {

// Composite formatting of authored text: "{0}", "{1}" ... take the text of the argument of that index,
// "{0:spec}" formats it with a fmt format spec, "{{" and "}}" stand for single braces. It never throws:
// whatever cannot be formatted stays as written ("{x}", "{99}" with fewer arguments, an unmatched brace,
// a spec the argument does not accept).
class StringExtension {
  public:
    template <class... Args>
    static std::string Formatted(std::string_view format, const Args&... args) noexcept {
        try {
            return formatted(format, fmt::make_format_args(args...), sizeof...(Args));
        } catch (...) {
            return fallback(format);
        }
    }

    // The same with arguments known only at run time ("{0}" is the first of them).
    static std::string Formatted(std::string_view format, const std::vector<std::string>& args) noexcept;

  private:
    static std::string formatted(std::string_view format, fmt::format_args args, std::size_t count);
    static std::string fallback(std::string_view format) noexcept;
};

}  // namespace Quillon::Extensions
