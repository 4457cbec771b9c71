#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/TypeName.h"

namespace Engine {

// Makes objects of a base class by the type name that content gives them ("type": "LevelDisplay"). A type
// registers under its class's own name (without namespace); registering one name twice keeps the first
// and reports the clash once the log exists (Duplicates()).
template <class Base>
class TypeRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Base>()>;

    static bool Register(const std::string& name, Factory factory) {
        auto& table = factories();
        if (!table.emplace(name, std::move(factory)).second) duplicates().push_back(name);
        return true;
    }
    // A base that says how its types are made (a static Make<T>, as Component does) has them made so.
    template <class T>
    static bool Register() {
        return Register(ShortTypeName(typeid(T)), []() -> std::unique_ptr<Base> {
            if constexpr (requires { Base::template Make<T>(); })
                return Base::template Make<T>();
            else
                return std::make_unique<T>();
        });
    }
    static std::unique_ptr<Base> Create(const std::string& name) {
        auto& table = factories();
        auto it = table.find(name);
        return it == table.end() ? nullptr : it->second();
    }
    static bool Has(const std::string& name) { return factories().count(name) != 0; }
    static const std::vector<std::string>& Duplicates() { return duplicates(); }

  private:
    static std::map<std::string, Factory>& factories() {
        static std::map<std::string, Factory> table;
        return table;
    }
    static std::vector<std::string>& duplicates() {
        static std::vector<std::string> names;
        return names;
    }
};

}  // namespace Engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)

// Registers a type with the registry of its base, from the type's own .cpp file:
//     ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Services::Tickable::TickProcessorService);
// Libraries holding registrations are linked whole, so the registration is never dropped.
#define ENGINE_REGISTER_TYPE(Base, Type) \
    static const bool ENGINE_CONCAT(s_registered_, __LINE__) = ::Engine::TypeRegistry<Base>::Register<Type>()
