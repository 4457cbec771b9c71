/*
 * Stands in for the content reader: a test fills the tables, then passes the visitor to a type's
 * binding code, which calls back once per field with its name. Plain fields and enums share one
 * lookup by name and exact type, references have tables of their own, and a nested row is served
 * by a temporary visitor holding just that row's values. A name without an entry leaves the target
 * as it was, so defaults survive.
 */
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <variant>

#include "engine/content/Fields.h"

namespace Testing {

// A field visitor over a table of authored values, for checking which names a type binds without the
// content reader: each bound field present in the table takes its value (a nested row's as
// "row.field"); references are resolved to the given objects.
class FakeFields : public Engine::FieldVisitor {
  public:
    using Value =
        std::variant<bool, int, long long, float, double, std::string, glm::vec2, glm::vec3, glm::vec4>;

    std::map<std::string, Value> values;
    // Both reference tables hold plain pointers that are never freed here; the test keeps the
    // objects alive.
    std::map<std::string, Engine::Asset*> assets;
    std::map<std::string, Engine::GameObject*> objects;

    void Field(std::string_view name, bool& v) override { take(name, v); }
    void Field(std::string_view name, int& v) override { take(name, v); }
    void Field(std::string_view name, long long& v) override { take(name, v); }
    void Field(std::string_view name, float& v) override { take(name, v); }
    void Field(std::string_view name, double& v) override { take(name, v); }
    void Field(std::string_view name, std::string& v) override { take(name, v); }
    void Field(std::string_view name, glm::vec2& v) override { take(name, v); }
    void Field(std::string_view name, glm::vec3& v) override { take(name, v); }
    void Field(std::string_view name, glm::vec4& v) override { take(name, v); }
    // An enum is authored as its int value; the table of names is ignored, so a string entry would
    // not bind.
    void Enum(std::string_view name, int& v, const std::vector<std::pair<std::string, int>>&) override {
        take(name, v);
    }
    // A nested row takes the values named "row.field".
    void Nested(std::string_view name, const std::function<void(FieldVisitor&)>& visit) override {
        FakeFields nested;
        // The dot keeps "rows.x" out of "row". Deeper rows work by repetition: "a.b.c" becomes
        // "b.c" for the visitor of "a", then "c" for that of "b".
        const std::string prefix = std::string(name) + ".";
        for (const auto& [key, value] : values)
            if (key.rfind(prefix, 0) == 0) nested.values[key.substr(prefix.size())] = value;
        // A row with no authored values is not visited at all. Only values are carried over, so
        // references bound inside a row find empty tables.
        if (!nested.values.empty()) visit(nested);
    }
    // Sequences are neither resized nor visited, so the target keeps its elements.
    void Sequence(std::string_view, std::size_t, const std::function<void(std::size_t)>&,
                  const std::function<void(std::size_t, FieldVisitor&)>&) override {}
    void AssetReference(std::string_view name, Engine::Asset*,
                        const std::function<bool(Engine::Asset*)>& assign) override {
        // An entry holding null still reaches assign, unlike a missing one.
        if (auto it = assets.find(std::string(name)); it != assets.end()) assign(it->second);
    }
    void SceneReference(std::string_view name, Engine::GameObject*,
                        const std::function<bool(Engine::GameObject*)>& assign) override {
        if (auto it = objects.find(std::string(name)); it != objects.end()) assign(it->second);
    }
    void Polymorphic(std::string_view, const std::function<std::string()>&,
                     const std::function<bool(const std::string&)>&,
                     const std::function<void(FieldVisitor&)>&) override {}

  private:
    template <class T>
    void take(std::string_view name, T& v) {
        auto it = values.find(std::string(name));
        if (it == values.end()) return;
        // The held type must match exactly, with no conversion: an entry of 3 is an int and leaves
        // a float field untouched, while 3.0f sets it.
        if (const T* value = std::get_if<T>(&it->second)) v = *value;
    }
};

}  // namespace Testing
