#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// An enumeration that content and traces name by its values' names. Its values and their numbers are
// written once, as one list of X(Name, number) rows, from which the enumeration, its names and its
// `ToString` are all made:
//
//     #define GAMEPLAY_VEHICLE_TYPES(X) X(None, 0) X(Taxi, 1)
//     ENGINE_NAMED_ENUM(VehicleType, GAMEPLAY_VEHICLE_TYPES);
//
// (one row a line, in a longer list) declares `enum class VehicleType { None = 0, Taxi = 1 };` and
// `std::string ToString(VehicleType)`. Each value's name is its identifier, letter for letter ("Taxi").
// Inside a class, write ENGINE_NAMED_MEMBER_ENUM, with the list defined above the class (clang-format
// loses track of a class body that holds a #define). The list is named after the enumeration, in
// capitals, after its layer (ENGINE_, QUILLON_, GAMEPLAY_).
//
// The numbers are written out because stored data and authored content may hold them: a new value takes
// a number no value had, and the names and numbers of the values already there never change.
// Engine::Bind (engine/content/Fields.h) reads a value by its name or its number and refuses any other;
// Engine::EnumName and ToString give a value's name.
#define ENGINE_NAMED_ENUM(Name, LIST)                          \
    enum class Name { LIST(ENGINE_ENUM_ENUMERATOR_) };         \
    [[maybe_unused]] constexpr auto EnumEntriesOf(Name) {      \
        using Self = Name;                                     \
        return std::array{LIST(ENGINE_ENUM_ENTRY_)};           \
    }                                                          \
    [[maybe_unused]] inline std::string ToString(Name value) { \
        return ::Engine::EnumName(value);                      \
    }

// The same inside a class: the names and ToString are the class's friends, found through the value's type.
#define ENGINE_NAMED_MEMBER_ENUM(Name, LIST)                     \
    enum class Name { LIST(ENGINE_ENUM_ENUMERATOR_) };           \
    [[maybe_unused]] friend constexpr auto EnumEntriesOf(Name) { \
        using Self = Name;                                       \
        return std::array{LIST(ENGINE_ENUM_ENTRY_)};             \
    }                                                            \
    [[maybe_unused]] friend std::string ToString(Name value) {   \
        return ::Engine::EnumName(value);                        \
    }

#define ENGINE_ENUM_ENUMERATOR_(name, number) name = (number),
#define ENGINE_ENUM_ENTRY_(name, number) ::Engine::EnumEntry<Self>{Self::name, #name},

namespace Engine {

// One value of a named enumeration and its name.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Whether E was declared with ENGINE_NAMED_ENUM or ENGINE_NAMED_MEMBER_ENUM.
template <class E>
concept NamedEnum = requires(E value) {
    EnumEntriesOf(value);
};

template <NamedEnum E>
inline constexpr auto enumEntries = EnumEntriesOf(E{});

// Every value of E with its name, in the order of its list.
template <NamedEnum E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
    return enumEntries<E>;
}

// The name of an enumeration value, or its number when it has no name.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(static_cast<int>(value));
}

}  // namespace Engine
