#pragma once

#include "framework/utilities/DataRange.h"

namespace Quillon::Utilities {

// Operations on ranges; both ends are always included.
class DataRangeExtension {
  public:
    static bool InRange(const DataRange<float>& range, float value);
    // A uniform real number from Min to Max.
    static float GetRandom(const DataRange<float>& range);
    // A uniform integer from Min to Max.
    static int GetRandom(const DataRange<int>& range);
};

}  // namespace Quillon::Utilities
