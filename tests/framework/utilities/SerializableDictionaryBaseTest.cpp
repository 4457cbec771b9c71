/*
 * Loads and edits SerializableDictionaryBase, a table that is stored as two parallel arrays,
 * "_keys" and "_values", and keeps its insertion order. JsonFields stands in for the content
 * reader: load binds a Config to a JSON object, then runs the queued asset assignments, so
 * references arrive later than plain values. The tests cover uneven or absent arrays, reloading, a
 * store-and-load round trip and the ordinary dictionary operations. Most comparisons go through
 * entries, which makes the order of the pairs count as well as their content. A missing key or a
 * repeated Add must be logged, not thrown.
 */
#include "framework/utilities/SerializableDictionaryBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"

namespace Fixture {

// The X-macro pairs each name with its number; the JSON below uses the names. A is 0.
#define FIXTURE_SLOTS(X) X(A, 0) X(B, 1) X(C, 2)
ENGINE_NAMED_ENUM(Slot, FIXTURE_SLOTS);

}  // namespace Fixture

namespace {

using Fixture::Slot;
using nlohmann::json;
using Quillon::Utilities::SerializableDictionaryBase;

// Reads fields from a JSON object the way content does: values at once, asset references only when
// Resolve runs, after everything is bound.
class JsonFields final : public Engine::FieldVisitor {
  public:
    // The node, the queue and the asset map are all kept by reference, so they must outlive the
    // reader.
    JsonFields(const json& node, std::vector<std::function<void()>>& pending,
               const std::map<std::string, Engine::Asset*>& assets)
        : m_node(node), m_pending(pending), m_assets(assets) {}

    void Field(std::string_view name, bool& value) override { read(name, value); }
    void Field(std::string_view name, int& value) override { read(name, value); }
    void Field(std::string_view name, long long& value) override { read(name, value); }
    void Field(std::string_view name, float& value) override { read(name, value); }
    void Field(std::string_view name, double& value) override { read(name, value); }
    void Field(std::string_view name, std::string& value) override { read(name, value); }
    // Vector fields are ignored because no type bound in these tests has one.
    void Field(std::string_view, glm::vec2&) override {}
    void Field(std::string_view, glm::vec3&) override {}
    void Field(std::string_view, glm::vec4&) override {}
    // A name that matches no entry leaves the value as it was, without an error.
    void Enum(std::string_view name, int& value,
              const std::vector<std::pair<std::string, int>>& names) override {
        if (const json* v = find(name))
            for (const auto& [n, number] : names)
                if (v->get<std::string>() == n) value = number;
    }
    // The nested reader shares the queue and the asset map, so references found at any depth are
    // resolved in the same later pass.
    void Nested(std::string_view name, const std::function<void(FieldVisitor&)>& visit) override {
        if (const json* v = find(name)) {
            JsonFields nested(*v, m_pending, m_assets);
            visit(nested);
        }
    }
    // An absent or non-array node returns before resize, so the sequence keeps its previous
    // content instead of being emptied. The current size passed in is not needed. Otherwise resize
    // runs first, to give every element visited afterwards a place.
    void Sequence(std::string_view name, std::size_t, const std::function<void(std::size_t)>& resize,
                  const std::function<void(std::size_t, FieldVisitor&)>& element) override {
        const json* v = find(name);
        if (!v || !v->is_array()) return;
        resize(v->size());
        for (std::size_t i = 0; i < v->size(); ++i) {
            // Each item's reader has the array element itself as its node; a field with an empty
            // name then reads that element directly.
            JsonFields item((*v)[i], m_pending, m_assets);
            element(i, item);
        }
    }
    // A JSON null becomes a null asset, while an unknown name makes at() throw, so a misspelt
    // fixture fails loudly. The assignment is queued, not made here.
    void AssetReference(std::string_view name, Engine::Asset*,
                        const std::function<bool(Engine::Asset*)>& assign) override {
        if (const json* v = find(name)) {
            Engine::Asset* asset = v->is_null() ? nullptr : m_assets.at(v->get<std::string>());
            // assign is captured by copy because the referenced function need not live until the
            // queue is run.
            m_pending.push_back([assign, asset] { assign(asset); });
        }
    }
    void SceneReference(std::string_view, Engine::GameObject*,
                        const std::function<bool(Engine::GameObject*)>&) override {}
    void Polymorphic(std::string_view, const std::function<std::string()>&,
                     const std::function<bool(const std::string&)>&,
                     const std::function<void(FieldVisitor&)>&) override {}

  private:
    // An empty name means the node itself, which is how bare array elements are read. Otherwise
    // the result is null when the key is absent, and callers then leave their value untouched.
    const json* find(std::string_view name) const {
        if (name.empty()) return &m_node;
        auto it = m_node.find(std::string(name));
        return it == m_node.end() ? nullptr : &*it;
    }
    // An absent field keeps the value it had. A present one of the wrong JSON type throws from
    // get.
    template <class T>
    void read(std::string_view name, T& value) {
        if (const json* v = find(name)) value = v->get<T>();
    }

    const json& m_node;
    std::vector<std::function<void()>>& m_pending;
    const std::map<std::string, Engine::Asset*>& m_assets;
};

// Carries no data; the tests tell labels apart by address.
struct Label : Engine::Asset {};

// A configuration asset holding two tables, one of them with reference values.
struct Config : Engine::Asset {
    SerializableDictionaryBase<Slot, int> amounts;
    SerializableDictionaryBase<Slot, Label*> labels;
    void Fields(Engine::FieldVisitor& f) override {
        Engine::Bind(f, "amounts", amounts);
        Engine::Bind(f, "labels", labels);
    }
};

// Copies the pairs in iteration order, so comparing the result also checks the table's order.
template <class K, class V>
std::vector<std::pair<K, V>> entries(const SerializableDictionaryBase<K, V>& table) {
    std::vector<std::pair<K, V>> out;
    for (const auto& [key, value] : table) out.emplace_back(key, value);
    return out;
}

using Entries = std::vector<std::pair<Slot, int>>;

// The queue runs after Fields has returned. By then the tables are bound, so a reference table
// must still pick up values assigned this late. Assets named in the JSON must be in the map.
void load(Config& config, const json& authored, const std::map<std::string, Engine::Asset*>& assets = {}) {
    std::vector<std::function<void()>> pending;
    JsonFields reader(authored, pending, assets);
    config.Fields(reader);
    for (auto& resolve : pending) resolve();
}

TEST(SerializableDictionary, LoadsTheParallelArraysInStoredOrder) {
    struct Case {
        const char* name;
        json table;
        Entries expected;
    };
    // The repeated key runs A=1, B=2, A=3: the last value wins but A stays first, giving A 3, B 2.
    // When the arrays differ in length the keys decide: a key without a value gets 0 and a surplus
    // value is dropped. If either array is missing altogether, the table is empty, even when the
    // other has content.
    const std::vector<Case> cases{
        {"RepeatedKeyOverwritesInItsFirstPlace",
         {{"_keys", {"A", "B", "A"}}, {"_values", {1, 2, 3}}},
         {{Slot::A, 3}, {Slot::B, 2}}},
        {"KeyWithoutValueTakesTheDefault",
         {{"_keys", {"A", "B"}}, {"_values", {7}}},
         {{Slot::A, 7}, {Slot::B, 0}}},
        {"ValuesBeyondTheKeysAreIgnored", {{"_keys", {"A"}}, {"_values", {1, 2}}}, {{Slot::A, 1}}},
        {"StoredOrderNotKeyOrder",
         {{"_keys", {"C", "A"}}, {"_values", {5, 6}}},
         {{Slot::C, 5}, {Slot::A, 6}}},
        {"OnlyKeysLoadsEmpty", {{"_keys", {"A"}}}, {}},
        {"OnlyValuesLoadsEmpty", {{"_values", {1}}}, {}},
        {"EmptyArraysLoadEmpty", {{"_keys", json::array()}, {"_values", json::array()}}, {}},
        {"NothingStoredLoadsEmpty", json::object(), {}},
    };
    for (const Case& c : cases) {
        // A fresh Config for each case, because a case that stores nothing would otherwise show
        // the previous table.
        Config config;
        load(config, {{"amounts", c.table}});
        EXPECT_EQ(entries(config.amounts), c.expected) << c.name;
        // Count must follow the distinct keys, not the stored array: three stored keys with A
        // repeated count as 2.
        EXPECT_EQ(config.amounts.Count(), c.expected.size()) << c.name;
    }
}

TEST(SerializableDictionary, AnUnloadedTableReadsAsEmpty) {
    Engine::LogCapture log;
    Config config;
    load(config, json::object());
    const auto& table = config.amounts;
    // Starts at 42 to show that a failed TryGetValue overwrites the output with the default, 0.
    int value = 42;
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_FALSE(table.ContainsKey(Slot::A));
    EXPECT_FALSE(table.TryGetValue(Slot::A, value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(entries(table).empty());
    EXPECT_TRUE(table.Keys().empty());
    EXPECT_TRUE(log.Empty());
}

TEST(SerializableDictionary, ReferenceValuesResolvedAfterBindingAreInTheTable) {
    Label first, second;
    const std::map<std::string, Engine::Asset*> assets{{"first", &first}, {"second", &second}};
    Config config;
    // Keys are stored as B, A, C so that a value attached to the wrong key would show. C holds a
    // null reference and must still count as an entry.
    load(config, {{"labels", {{"_keys", {"B", "A", "C"}}, {"_values", {"second", "first", nullptr}}}}},
         assets);
    EXPECT_EQ(config.labels.Keys(), (std::vector<Slot>{Slot::B, Slot::A, Slot::C}));
    EXPECT_EQ(config.labels.Values(), (std::vector<Label*>{&second, &first, nullptr}));
}

TEST(SerializableDictionary, AnOwnerCanRebuildExplicitlyAndALaterLoadReplacesTheTable) {
    Config config;
    load(config, {{"amounts", {{"_keys", {"A", "B"}}, {"_values", {1, 2}}}}});
    // Rebuilding once more without a new load must neither double the entries nor lose them.
    config.amounts.OnAfterDeserialize();
    EXPECT_EQ(entries(config.amounts), (Entries{{Slot::A, 1}, {Slot::B, 2}}));

    // The second load replaces rather than merges: A and B are gone, leaving C alone.
    load(config, {{"amounts", {{"_keys", {"C"}}, {"_values", {3}}}}});
    EXPECT_EQ(entries(config.amounts), (Entries{{Slot::C, 3}}));
    // Loading content that stores no table leaves the table as it was.
    load(config, json::object());
    EXPECT_EQ(entries(config.amounts), (Entries{{Slot::C, 3}}));
}

TEST(SerializableDictionary, StoringAndLoadingBackKeepsEntriesAndOrder) {
    SerializableDictionaryBase<Slot, int> table;
    // Inserted as C, A, B, so a round trip that sorted by key would be noticed.
    table.Add(Slot::C, 3);
    table[Slot::A] = 1;
    table.Add(Slot::B, 2);
    table.OnBeforeSerialize();
    table.OnAfterDeserialize();
    EXPECT_EQ(entries(table), (Entries{{Slot::C, 3}, {Slot::A, 1}, {Slot::B, 2}}));

    SerializableDictionaryBase<Slot, int> empty;
    empty.OnBeforeSerialize();
    empty.OnAfterDeserialize();
    EXPECT_EQ(empty.Count(), 0u);
}

TEST(SerializableDictionary, TheDictionaryContract) {
    Engine::LogCapture log;
    SerializableDictionaryBase<Slot, int> table;
    EXPECT_TRUE(table.Add(Slot::A, 1));
    EXPECT_TRUE(table.Add({Slot::B, 2}));
    table[Slot::C] = 3;
    // Assigning through the index to a present key changes the value in place; A remains first.
    table[Slot::A] = 10;
    EXPECT_EQ(entries(table), (Entries{{Slot::A, 10}, {Slot::B, 2}, {Slot::C, 3}}));
    EXPECT_FALSE(table.IsReadOnly());

    // The pair forms match on key and value together, so {B, 3} is neither found nor removed while
    // B holds 2.
    EXPECT_TRUE(table.Contains({Slot::B, 2}));
    EXPECT_FALSE(table.Contains({Slot::B, 3}));
    EXPECT_FALSE(table.Remove({Slot::B, 3}));
    EXPECT_TRUE(table.Remove(Slot::A));
    EXPECT_FALSE(table.Remove(Slot::A));
    EXPECT_EQ(entries(table), (Entries{{Slot::B, 2}, {Slot::C, 3}}));
    EXPECT_EQ(table.At(Slot::C), 3);

    std::vector<std::pair<Slot, int>> copied{{Slot::A, -1}};
    // Copying starts at index 1: the -1 at index 0 survives and the vector grows from one element
    // to three.
    table.CopyTo(copied, 1);
    EXPECT_EQ(copied, (Entries{{Slot::A, -1}, {Slot::B, 2}, {Slot::C, 3}}));

    SerializableDictionaryBase<Slot, int> assigned;
    // The assigned table must be independent: removing B from it leaves the source with both of
    // its entries.
    assigned = table;
    EXPECT_TRUE(assigned.Remove({Slot::B, 2}));
    EXPECT_EQ(entries(assigned), (Entries{{Slot::C, 3}}));
    EXPECT_EQ(table.Count(), 2u);

    table.Clear();
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_TRUE(log.Empty());
}

TEST(SerializableDictionary, AnAbsentKeyReadAndAPresentKeyAddedAreLoggedNotThrown) {
    Engine::LogCapture log;
    SerializableDictionaryBase<Slot, int> table;
    table.Add(Slot::A, 1);
    // An absent key reads as the default value and writes one log line. The read must not insert
    // the key, which the last check confirms.
    EXPECT_EQ(table.At(Slot::B), 0);
    // A refused Add keeps the first value: A still reads 1, not 2.
    EXPECT_FALSE(table.Add(Slot::A, 2));
    EXPECT_EQ(table.At(Slot::A), 1);
    // One line for the failed read and one for the refused Add; the successful read of A adds
    // none.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_FALSE(table.ContainsKey(Slot::B));
}

}  // namespace
