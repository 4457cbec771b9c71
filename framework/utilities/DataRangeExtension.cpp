#include "framework/utilities/DataRangeExtension.h"

#include <climits>

#include "engine/core/Random.h"

namespace Quillon::Utilities {

bool DataRangeExtension::InRange(const DataRange<float>& range, float value) {
    return range.Min() <= value && value <= range.Max();
}

float DataRangeExtension::GetRandom(const DataRange<float>& range) {
    return Engine::Random::Range(range.Min(), range.Max());
}

int DataRangeExtension::GetRandom(const DataRange<int>& range) {
    // The integer range excludes its upper bound; at the top of int, Max itself cannot be drawn.
    const int upper = range.Max() == INT_MAX ? INT_MAX : range.Max() + 1;
    return Engine::Random::Range(range.Min(), upper);
}

}  // namespace Quillon::Utilities
