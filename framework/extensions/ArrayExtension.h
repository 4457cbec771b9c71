#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

namespace Quillon::Extensions {

class ArrayExtension {
  public:
    // Whether any element equals the item; a null item (of a pointer array) is never contained.
    template <class T>
    static bool Contains(const std::vector<T>& array, const T& item) {
        if constexpr (std::is_pointer_v<T>)
            if (item == nullptr) return false;
        return std::find(array.begin(), array.end(), item) != array.end();
    }
};

}  // namespace Quillon::Extensions
