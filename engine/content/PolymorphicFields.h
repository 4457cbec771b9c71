#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/TypeName.h"

namespace Engine {

// An owned row of a polymorphic family, authored as {"type": "ClassName", ...fields}: the class registers
// with TypeRegistry<Base> and Base declares a virtual Fields. An unknown type is reported and the field keeps
// what it held (null for a new element of a sequence). A row's class is the name it registered under.
template <class Base>
void BindPolymorphic(FieldVisitor& f, std::string_view name, std::unique_ptr<Base>& value) {
    f.Polymorphic(
        name, [&value] { return value ? ShortTypeName(typeid(*value)) : std::string(); },
        [&value](const std::string& type) {
            if (type.empty()) {
                value.reset();
                return true;
            }
            auto made = TypeRegistry<Base>::Create(type);
            if (!made) return false;
            value = std::move(made);
            return true;
        },
        [&value](FieldVisitor& row) { value->Fields(row); });
}

template <class Base>
void BindPolymorphic(FieldVisitor& f, std::string_view name, std::vector<std::unique_ptr<Base>>& values) {
    f.Sequence(
        name, values.size(),
        [&values](std::size_t n) {
            values.clear();
            values.resize(n);
        },
        [&values](std::size_t i, FieldVisitor& element) { BindPolymorphic(element, "", values[i]); });
}

}  // namespace Engine
