#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Quillon::Extensions {

class IntExtension {
  public:
    // firstNumber <= number <= secondNumber.
    static bool IsBetween(int number, int firstNumber, int secondNumber) {
        return firstNumber <= number && number <= secondNumber;
    }

    // a + b worked out in 64 bits and clamped to the int range: an amount at its limit stays there rather
    // than wrapping round to the other end. Stored amounts (wallets, happiness) are summed only this way.
    static constexpr int ClampedSum(std::int64_t a, std::int64_t b) {
        return static_cast<int>(std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    }
};

}  // namespace Quillon::Extensions
