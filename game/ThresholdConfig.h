#pragma once

#include <type_traits>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "game/IThreshold.h"

namespace Gameplay {

// A configuration table of rows keyed by a minimum threshold. Tables are authored from the highest
// minimum down: a value takes the first row whose minimum is at or below it, and the last row serves
// every value below all minimums. Rows are nested records, or assets of their own (held by reference).
template <class T>
class ThresholdConfig : public Engine::Asset {
    static_assert(std::is_base_of_v<IThreshold, T>);

  public:
    using Row = std::conditional_t<std::is_base_of_v<Engine::Asset, T>, T*, T>;

    void Fields(Engine::FieldVisitor& f) override {
        if constexpr (std::is_base_of_v<Engine::Asset, T>) {
            Engine::BindRefs(f, "data", data);
        } else {
            Engine::Bind(f, "data", data);
        }
    }

  protected:
    const T* GetData(float threshold) const;

    std::vector<Row> data;

  private:
    static const T* entryOf(const Row& row) {
        if constexpr (std::is_pointer_v<Row>)
            return row;
        else
            return &row;
    }
};

// Searched from the top: the first row whose minimum is at or below the value, else the last row (null
// only for an empty table; a row whose asset failed to resolve is passed over).
template <class T>
const T* ThresholdConfig<T>::GetData(float threshold) const {
    const T* last = nullptr;
    for (const Row& row : data) {
        const T* entry = entryOf(row);
        if (!entry) continue;
        if (entry->MinimumThreshold() <= threshold) return entry;
        last = entry;
    }
    return last;
}

}  // namespace Gameplay
