#pragma once

#include <cstddef>
#include <vector>

namespace Testing {

// The index the weighted draw answers for the uniform draw r: the first whose running sum of weights is
// at or above r; the size of the list when none is.
inline std::size_t WeightedDrawIndex(const std::vector<int>& weights, long long r) {
    long long sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= r) return i;
    }
    return weights.size();
}

}  // namespace Testing
