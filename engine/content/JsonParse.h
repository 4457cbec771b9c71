#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace Engine {

// Parses JSON text into the value nlohmann::json::parse gives, several times faster: content is read at
// every start. The quick parser takes the common text (ASCII or well-formed UTF-8, the usual escapes,
// nesting up to a few hundred levels); at anything it does not take (a fault, a byte-order mark, deeper
// nesting) the text is parsed again by nlohmann::json::parse, so every value, and every error with its
// exception and message, is that parser's own.
nlohmann::json ParseJson(std::string_view text);

}  // namespace Engine
