#pragma once

#include <algorithm>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/IWeightedChanceProvider.h"

namespace Gameplay {

// Draws one item of a list in proportion to its ChanceWeight. With r uniform in [0, total), the first
// item whose running sum of weights is at or above r wins, so a weight-0 item in front is drawn when r
// is 0, and a list whose weights are all 0 gives its first item. Items are pointers to weighted objects
// (the answer is the pointer) or weighted values (the answer points into the list); an empty list logs
// "Something wrong with chances!" and answers null. Weights are summed in 64 bits, so that authored weights
// near the int's limit cannot overflow; a total that fits an int is drawn from the int range.
class WeightedRandomSelector {
  public:
    template <class T>
    using Result = std::conditional_t<std::is_pointer_v<T>, T, const T*>;

    template <class T>
    static Result<T> GetRandom(const std::vector<T>& list) {
        const long long total = GetTotalChance(0, list);
        const long long r = total <= std::numeric_limits<int>::max()
                                ? Engine::Random::Range(0, static_cast<int>(std::max(total, 0LL)))
                                : Engine::Random::LongRange(0, total);
        long long sum = 0;
        for (const T& item : list) {
            sum += weightOf(item);
            if (sum >= r) {
                if constexpr (std::is_pointer_v<T>)
                    return item;
                else
                    return &item;
            }
        }
        Engine::Log::Error("Something wrong with chances!");
        return nullptr;
    }

  private:
    template <class T>
    static long long GetTotalChance(long long totalChance, const std::vector<T>& list) {
        for (const T& item : list) totalChance += weightOf(item);
        return totalChance;
    }

    template <class T>
    static int weightOf(const T& item) {
        if constexpr (std::is_pointer_v<T>) {
            static_assert(
                std::is_base_of_v<IWeightedChanceProvider, std::remove_cv_t<std::remove_pointer_t<T>>>);
            return item ? item->ChanceWeight() : 0;
        } else {
            static_assert(std::is_base_of_v<IWeightedChanceProvider, T>);
            return item.ChanceWeight();
        }
    }
};

}  // namespace Gameplay
