// Fuzzes the quick JSON parser against nlohmann's, which it stands in for: for any text, both give the same
// value (the same types, numbers and strings, in the same order) or both refuse it with the same exception
// and the same words.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/content/JsonParse.h"

namespace {

// What a parse came to: the value's text (dump keeps integer, unsigned and float apart), or the refusal.
struct Outcome {
    bool parsed = false;
    std::string text;
};

template <typename Parse>
Outcome outcomeOf(Parse&& parse) {
    try {
        return {true, parse().dump()};
    } catch (const std::exception& error) {
        return {false, std::string(typeid(error).name()) + ": " + error.what()};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Outcome quick = outcomeOf([&] { return Engine::ParseJson(text); });
    const Outcome reference = outcomeOf([&] { return nlohmann::json::parse(text); });
    if (quick.parsed != reference.parsed || quick.text != reference.text) {
        std::fprintf(stderr,
                     "json_parse_fuzz: the quick parser %s\n  %.400s\nwhere nlohmann's %s\n  %.400s\n",
                     quick.parsed ? "read" : "refused", quick.text.c_str(),
                     reference.parsed ? "read" : "refused", reference.text.c_str());
        std::abort();
    }
    return 0;
}
