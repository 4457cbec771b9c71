/*
 * Picks a divisor, a number of decimals and a suffix from the amount's size, then divides in
 * whole-number arithmetic, so no floating-point error reaches the text.
 */
#include "framework/extensions/NumberFormatter.h"

#include <fmt/format.h>
#include <cstdint>

namespace Quillon::Extensions {

namespace {

// amount / divisor shown with at most `decimals` decimals, rounded half away from zero; amount > 0.
std::string scaled(std::int64_t amount, std::int64_t divisor, int decimals, const char* suffix) {
    std::int64_t unit = 1;
    for (int i = 0; i < decimals; ++i) unit *= 10;
    // The divisor must be a multiple of unit. For 1,234 in thousands with one decimal, unit is 10,
    // step 100 and shown (1,234 + 50) / 100 = 12, which splits into 1 and 2: "1.2k".
    const std::int64_t step = divisor / unit;  // the value of the last shown digit
    const std::int64_t shown = (amount + step / 2) / step;
    std::int64_t whole = shown / unit;
    std::int64_t fraction = shown % unit;
    int digits = decimals;
    while (digits > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    if (digits == 0) return fmt::format("{}{}", whole, suffix);
    // Padding to the digits left keeps zeros after the point: 12,050 with two decimals gives whole
    // 12 and fraction 5, shown as "12.05k" and not "12.5k".
    return fmt::format("{}.{:0{}}{}", whole, fraction, digits, suffix);
}

}  // namespace

std::string NumberFormatter::GetFormatedNumber(int amount) {
    if (amount < 1'000) return std::to_string(amount);
    if (amount < 10'000) return scaled(amount, 1'000, 1, "k");
    if (amount < 100'000) return scaled(amount, 1'000, 2, "k");
    if (amount < 1'000'000) return scaled(amount, 1'000, 1, "k");
    if (amount < 100'000'000) return scaled(amount, 1'000'000, 2, "M");
    return scaled(amount, 1'000'000, 1, "M");
}

}  // namespace Quillon::Extensions
