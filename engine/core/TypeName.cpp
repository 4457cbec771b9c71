/*
 * Turns a runtime type name into a dotted readable one through the C++ ABI demangler, falling back
 * to the raw name when that fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a buffer from malloc, so it is released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A pair of colons becomes one dot, and a lone colon is kept.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

std::string ShortTypeName(const std::type_info& type) {
    std::string full = TypeName(type);
    // The search for the last dot starts at the first angle bracket, because arguments hold dots
    // too: A.Box<B.C> gives Box<B.C>, not C>.
    std::size_t templateStart = full.find('<');
    std::size_t lastDot =
        full.rfind('.', templateStart == std::string::npos ? std::string::npos : templateStart);
    return lastDot == std::string::npos ? full : full.substr(lastDot + 1);
}

}  // namespace Engine
