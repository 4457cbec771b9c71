#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// The dotted full name of a type, as messages print it: Quillon::Services::Levels::ILevelService becomes
// "Quillon.Services.Levels.ILevelService". Template arguments keep their own spelling.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

// The class's own name without its namespace ("LoadState").
std::string ShortTypeName(const std::type_info& type);

}  // namespace Engine
