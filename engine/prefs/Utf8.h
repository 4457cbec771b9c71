#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF): JSON holds
// nothing else, and anything else would be written altered and read back as another text.
bool IsUtf8(const std::string& text);
// Appends the UTF-8 form of the code point `point` (at most U+10FFFF, not a surrogate).
void AppendUtf8(std::string& out, std::uint32_t point);

}  // namespace Engine
