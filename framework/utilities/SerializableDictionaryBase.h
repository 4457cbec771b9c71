#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/utilities/DrawableDictionary.h"

namespace Quillon::Utilities {

// A dictionary that content stores as two parallel arrays, "_keys" and "_values", and that is rebuilt
// from them after loading:
//
//     "resourceChanges": {"_keys": ["EventBudget", "Happiness"], "_values": [-100, 5]}
//
// Rebuilding writes key i with value i in array order: a repeated key overwrites the earlier value but
// keeps the earlier key's place, a key without a value takes the default value, values without a key
// are ignored, and when either array is absent the table stays as it was (empty after a first load).
// The rebuild runs on OnAfterDeserialize, which an owner may call from its OnAfterLoad or OnValidate;
// otherwise the first use of the table after a load runs it (by then references are resolved).
//
// Entries are kept in the order their keys were first inserted, and iteration follows that order. The
// two failures a dictionary can meet are reported, not thrown: At of an absent key logs and gives a
// default value, Add of a present key logs and keeps the present value.
template <class TKey, class TValue>
class SerializableDictionaryBase : public DrawableDictionary {
  public:
    using Pair = std::pair<const TKey, TValue>;
    using Entries = std::vector<Pair>;

    SerializableDictionaryBase() = default;
    SerializableDictionaryBase(const SerializableDictionaryBase&) = default;
    SerializableDictionaryBase(SerializableDictionaryBase&&) noexcept = default;
    SerializableDictionaryBase& operator=(SerializableDictionaryBase&&) noexcept = default;
    // Entries hold constant keys, so a copy replaces the whole table rather than assigning entries.
    SerializableDictionaryBase& operator=(const SerializableDictionaryBase& other) {
        if (this != &other) *this = SerializableDictionaryBase(other);
        return *this;
    }

    // Reading by key; an absent key is logged and reads as the default value.
    const TValue& At(const TKey& key) const {
        ensureLoaded();
        if (const TValue* value = find(key)) return *value;
        Engine::Log::Error("Key of type " + Engine::TypeName<TKey>() + " wasn't found in the dictionary!");
        static const TValue none{};
        return none;
    }
    // Writing by key: the value of the key, added with the default value when absent.
    TValue& operator[](const TKey& key) {
        ensureLoaded();
        if (TValue* value = find(key)) return *value;
        return insert(key, TValue{});
    }

    std::vector<TKey> Keys() const {
        ensureLoaded();
        std::vector<TKey> keys;
        keys.reserve(_dict.size());
        for (const Pair& pair : _dict) keys.push_back(pair.first);
        return keys;
    }
    std::vector<TValue> Values() const {
        ensureLoaded();
        std::vector<TValue> values;
        values.reserve(_dict.size());
        for (const Pair& pair : _dict) values.push_back(pair.second);
        return values;
    }

    bool ContainsKey(const TKey& key) const {
        ensureLoaded();
        return m_index.count(key) != 0;
    }
    // Adds a new key; a present key is logged and keeps its value. True when added.
    bool Add(const TKey& key, const TValue& value) {
        ensureLoaded();
        if (m_index.count(key) != 0) {
            Engine::Log::Error("Key of type " + Engine::TypeName<TKey>() +
                               " was already added to the dictionary!");
            return false;
        }
        insert(key, value);
        return true;
    }
    bool Add(const std::pair<TKey, TValue>& pair) { return Add(pair.first, pair.second); }
    // True when something was removed; the others keep their order.
    bool Remove(const TKey& key) {
        ensureLoaded();
        auto it = m_index.find(key);
        if (it == m_index.end()) return false;
        const std::size_t removed = it->second;
        Entries rest;
        rest.reserve(_dict.size() - 1);
        for (std::size_t i = 0; i < _dict.size(); ++i)
            if (i != removed) rest.push_back(std::move(_dict[i]));
        _dict = std::move(rest);
        reindex();
        return true;
    }
    bool Remove(const std::pair<TKey, TValue>& pair) { return Contains(pair) && Remove(pair.first); }
    // The value of a present key, or false with the default value.
    bool TryGetValue(const TKey& key, TValue& value) const {
        ensureLoaded();
        if (const TValue* found = find(key)) {
            value = *found;
            return true;
        }
        value = TValue{};
        return false;
    }
    std::size_t Count() const {
        ensureLoaded();
        return _dict.size();
    }
    bool IsReadOnly() const { return false; }
    void Clear() {
        ensureLoaded();
        _dict.clear();
        m_index.clear();
    }
    bool Contains(const std::pair<TKey, TValue>& pair) const {
        ensureLoaded();
        const TValue* value = find(pair.first);
        return value && *value == pair.second;
    }
    // Copies the pairs in iteration order into `array` from `index` on, growing it when needed.
    void CopyTo(std::vector<std::pair<TKey, TValue>>& array, std::size_t index) const {
        ensureLoaded();
        if (array.size() < index + _dict.size()) array.resize(index + _dict.size());
        for (const Pair& pair : _dict) array[index++] = {pair.first, pair.second};
    }

    typename Entries::iterator begin() {
        ensureLoaded();
        return _dict.begin();
    }
    typename Entries::iterator end() { return _dict.end(); }
    typename Entries::const_iterator begin() const {
        ensureLoaded();
        return _dict.begin();
    }
    typename Entries::const_iterator end() const { return _dict.end(); }

    // Fills the stored arrays from the table, in iteration order; an empty table stores absent arrays.
    void OnBeforeSerialize() {
        ensureLoaded();
        if (_dict.empty()) {
            _keys.reset();
            _values.reset();
            return;
        }
        _keys.emplace();
        _values.emplace();
        for (const Pair& pair : _dict) {
            _keys->push_back(pair.first);
            _values->push_back(pair.second);
        }
    }
    // Rebuilds the table from the stored arrays and drops them (see the class comment).
    void OnAfterDeserialize() { rebuild(); }

    // Binds the two stored arrays. References among keys or values are assigned once the content is
    // resolved, so the arrays stay in place until the rebuild. A visitor that reads the fields between
    // loads (a copy) reads the live table as the two arrays.
    void Fields(Engine::FieldVisitor& f) {
        bindArray(f, "_keys", _keys, [](const Pair& pair) { return pair.first; });
        bindArray(f, "_values", _values, [](const Pair& pair) { return pair.second; });
    }

  private:
    void rebuild() const {
        m_loadPending = false;
        if (_keys && _values) {
            _dict.clear();
            m_index.clear();
            _dict.reserve(_keys->size());
            for (std::size_t i = 0; i < _keys->size(); ++i) {
                TValue value = i < _values->size() ? (*_values)[i] : TValue{};
                if (TValue* present = find((*_keys)[i]))
                    *present = std::move(value);
                else
                    insert((*_keys)[i], std::move(value));
            }
        }
        _keys.reset();
        _values.reset();
    }

    // A writer resizes the stored array before binding its elements; a reader that finds no array
    // waiting for a rebuild reads copies of the live entries, `part` picking the key or the value.
    template <class T, class Part>
    void bindArray(Engine::FieldVisitor& f, std::string_view name, std::optional<std::vector<T>>& array,
                   Part part) {
        const bool live = !array && !m_loadPending;
        f.Sequence(
            name,
            array  ? array->size()
            : live ? _dict.size()
                   : 0,
            [this, &array](std::size_t n) {
                array.emplace(n);
                m_loadPending = true;
            },
            [this, &array, part](std::size_t i, Engine::FieldVisitor& element) {
                if (array) return bindElement(element, (*array)[i]);
                T entry = part(_dict[i]);
                bindElement(element, entry);
            });
    }
    template <class T>
    static void bindElement(Engine::FieldVisitor& element, T& value) {
        if constexpr (std::is_pointer_v<T>)
            Engine::BindRef(element, "", value);
        else
            Engine::Bind(element, "", value);
    }

    void ensureLoaded() const {
        if (m_loadPending) rebuild();
    }
    TValue* find(const TKey& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &_dict[it->second].second;
    }
    TValue& insert(const TKey& key, TValue value) const {
        m_index.emplace(key, _dict.size());
        _dict.emplace_back(key, std::move(value));
        return _dict.back().second;
    }
    void reindex() {
        m_index.clear();
        for (std::size_t i = 0; i < _dict.size(); ++i) m_index.emplace(_dict[i].first, i);
    }

    // The live table and its lookup; rebuilt by the const rebuild, hence mutable.
    mutable Entries _dict;
    mutable std::unordered_map<TKey, std::size_t> m_index;
    mutable std::optional<std::vector<TKey>> _keys;
    mutable std::optional<std::vector<TValue>> _values;
    mutable bool m_loadPending = false;
};

}  // namespace Quillon::Utilities
