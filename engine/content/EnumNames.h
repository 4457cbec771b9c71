#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {

// Enumerations opt in to being authored by name by specialising EnumNames<E> with a static `Get()`
// returning {name, value} pairs. Kept apart from the field binding so that a type's header can declare
// its enumeration's names without pulling the binding in.
template <class E>
struct EnumNames;

// The authored name of an enumeration value, or its number when it has no name.
template <class E>
std::string EnumName(E value) {
    for (const auto& [name, v] : EnumNames<E>::Get())
        if (v == value) return name;
    return std::to_string(static_cast<int>(value));
}

}  // namespace Engine
