#pragma once

#include <cstddef>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/scene/Component.h"

namespace Engine {

class Asset;
class Component;
class GameObject;

// The one field-binding mechanism of authored content. Every authored type (a configuration asset, a
// scene component, a plain data row) declares its fields once:
//
//     void Fields(Engine::FieldVisitor& f) override {   // or a plain member for data rows
//         f.Field("eventAmount", eventAmount);
//         Engine::Bind(f, "coreEventsPlacement", coreEventsPlacement);   // vectors, nested rows, enums
//         Engine::BindRef(f, "occasionData", occasionData);              // asset by id, object by path
//     }
//
// A visitor writes the fields (the content reader fills them from JSON) or reads them (FieldCopy records
// an object's values to give them to another): every call hands over the field itself or, where the
// field cannot be handed over as it is, its current state (a sequence's length, the object a reference
// points at, a polymorphic row's class) beside the way to set it. The JSON key is the authored name; a
// field that is absent keeps the value the type's constructor gave it (a new asset's default); a
// malformed one is logged once, naming the file and the field, and keeps its default.
//
// Inside a sequence, each element is visited with an empty name for the element itself:
// `f.Field("", value)` binds a primitive element; a row's own `Fields(f)` binds a structured one. An
// authored sequence replaces the default one: its elements start as new rows, not as the old elements.
//
// References are assigned after the whole content is bound (every asset, or the whole scene), so bind
// them only to members that stay in place, and rebuild anything derived from them in OnAfterLoad (assets)
// or OnValidate (components), never inside Fields.
class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;

    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, long long& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, double& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, glm::vec2& value) = 0;  // [x, y] or {"x":..,"y":..}
    virtual void Field(std::string_view name, glm::vec3& value) = 0;
    virtual void Field(std::string_view name, glm::vec4& value) = 0;  // also a colour [r, g, b, a]

    // An enumeration, authored as its value's name (or its number); `names` pairs each name with its value.
    virtual void Enum(std::string_view name, int& value,
                      const std::vector<std::pair<std::string, int>>& names) = 0;

    // A nested row: `visit` runs with a visitor for it when the key is present.
    virtual void Nested(std::string_view name, const std::function<void(FieldVisitor&)>& visit) = 0;

    // A sequence of `count` elements: a writer calls `resize(n)` when the key is present, then
    // `element(i, visitor)` for each element; a reader calls `element` for each present one.
    virtual void Sequence(std::string_view name, std::size_t count,
                          const std::function<void(std::size_t)>& resize,
                          const std::function<void(std::size_t, FieldVisitor&)>& element) = 0;

    // A reference to an asset by its id, or to a scene object (or one of its components) by its path from
    // the scene root; `current` is what it points at now (a component's object for a component). `assign`
    // receives the resolved object (null for an authored null) and answers whether it had the expected
    // type. Resolution happens when the whole scene and every asset exist.
    virtual void AssetReference(std::string_view name, Asset* current,
                                const std::function<bool(Asset*)>& assign) = 0;
    virtual void SceneReference(std::string_view name, GameObject* current,
                                const std::function<bool(GameObject*)>& assign) = 0;

    // A polymorphic owned row: authored as {"type": "ClassName", ...fields}; `currentType()` is the class
    // of the row held now (empty for none), `create(typeName)` makes a new one (the empty name empties
    // the field), `visit` binds the held row's fields.
    virtual void Polymorphic(std::string_view name, const std::function<std::string()>& currentType,
                             const std::function<bool(const std::string&)>& create,
                             const std::function<void(FieldVisitor&)>& visit) = 0;
};

template <class T, class = void>
struct HasFields : std::false_type {};
template <class T>
struct HasFields<T, std::void_t<decltype(std::declval<T&>().Fields(std::declval<FieldVisitor&>()))>>
    : std::true_type {};

template <class T>
void Bind(FieldVisitor& f, std::string_view name, T& value);

template <class T>
void Bind(FieldVisitor& f, std::string_view name, std::vector<T>& values) {
    f.Sequence(
        name, values.size(),
        [&values](std::size_t n) {
            values.clear();
            values.resize(n);
        },
        [&values](std::size_t i, FieldVisitor& element) { Bind(element, "", values[i]); });
}

template <class T>
void Bind(FieldVisitor& f, std::string_view name, T& value) {
    if constexpr (std::is_enum_v<T>) {
        static const std::vector<std::pair<std::string, int>> names = [] {
            std::vector<std::pair<std::string, int>> all;
            for (const auto& entry : EnumEntries<T>())
                all.emplace_back(std::string(entry.name), static_cast<int>(entry.value));
            return all;
        }();
        int raw = static_cast<int>(value);
        f.Enum(name, raw, names);
        value = static_cast<T>(raw);
    } else if constexpr (HasFields<T>::value) {
        if (name.empty()) {
            value.Fields(f);
        } else {
            f.Nested(name, [&value](FieldVisitor& nested) { value.Fields(nested); });
        }
    } else {
        f.Field(name, value);
    }
}

// The first component of `object` that `matches` accepts, or null (GameObject::GetComponent, without the
// scene graph's header).
Component* FindComponent(GameObject& object, bool (*matches)(Component&));

// The object that the component `pointer` points at belongs to; null for none. T is a component class or
// an interface that components implement.
template <class T>
GameObject* OwnerOf(const T* pointer) {
    const Component* component = nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        component = pointer;
    else
        component = dynamic_cast<const Component*>(pointer);
    return component ? &component->gameObject() : nullptr;
}

// A reference field: T* to an asset type (by id) or to a component or GameObject (by scene path).
template <class T>
void BindRef(FieldVisitor& f, std::string_view name, T*& pointer) {
    if constexpr (std::is_base_of_v<Asset, T>) {
        f.AssetReference(name, pointer, [&pointer](Asset* a) {
            pointer = dynamic_cast<T*>(a);
            return a == nullptr || pointer != nullptr;
        });
    } else if constexpr (std::is_same_v<T, GameObject>) {
        f.SceneReference(name, pointer, [&pointer](GameObject* o) {
            pointer = o;
            return true;
        });
    } else {
        f.SceneReference(name, OwnerOf(pointer), [&pointer](GameObject* o) {
            pointer = o ? dynamic_cast<T*>(
                              FindComponent(*o, [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; }))
                        : nullptr;
            return o == nullptr || pointer != nullptr;
        });
    }
}

template <class T>
void BindRefs(FieldVisitor& f, std::string_view name, std::vector<T*>& pointers) {
    f.Sequence(
        name, pointers.size(), [&pointers](std::size_t n) { pointers.assign(n, nullptr); },
        [&pointers](std::size_t i, FieldVisitor& element) { BindRef(element, "", pointers[i]); });
}

}  // namespace Engine
