#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeName.h"

namespace Quillon::Extensions {

// List helpers over the engine's random generator.
class ListExtension {
  public:
    // An item at a uniformly drawn index. An empty list logs one line and gives a default item.
    template <class T>
    static T GetRandomItem(const std::vector<T>& list) {
        if (list.empty()) {
            Engine::Log::Error("GetRandomItem got an empty list of " + Engine::TypeName<T>());
            return T{};
        }
        return list[drawIndex(0, list.size())];
    }

    // For each index from the first on, swaps its item with the one at a uniformly drawn index from it
    // to the end (the index itself included).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) Swap(list, i, drawIndex(i, list.size()));
    }

    template <class T>
    static void Swap(std::vector<T>& list, std::size_t i, std::size_t j) {
        using std::swap;
        swap(list[i], list[j]);
    }

  private:
    static std::size_t drawIndex(std::size_t from, std::size_t to) {
        return static_cast<std::size_t>(Engine::Random::Range(static_cast<int>(from), static_cast<int>(to)));
    }
};

}  // namespace Quillon::Extensions
