/*
 * Orders strings so that digit runs compare by size and other characters by byte value. For
 * example, "day2" comes before "day10", because the run "2" is shorter than "10".
 */
#include "game/events/NaturalStringComparer.h"

#include <cstddef>

namespace Gameplay::Events {

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
std::size_t runEnd(std::string_view s, std::size_t from) {
    while (from < s.size() && isDigit(s[from])) ++from;
    return from;
}
int sign(int value) {
    return (value > 0) - (value < 0);
}
}  // namespace

int NaturalStringComparer::Compare(const std::string* x, const std::string* y) {
    // Two null pointers are equal, and a null sorts before any string, even an empty one.
    if (!x && !y) return 0;
    if (!x) return -1;
    if (!y) return 1;
    return Compare(std::string_view(*x), std::string_view(*y));
}

int NaturalStringComparer::Compare(std::string_view x, std::string_view y) {
    if (x == y) return 0;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < x.size() && j < y.size()) {
        if (isDigit(x[i]) && isDigit(y[j])) {
            const std::size_t xEnd = runEnd(x, i);
            const std::size_t yEnd = runEnd(y, j);
            const std::size_t xLength = xEnd - i;
            const std::size_t yLength = yEnd - j;
            // Length decides first, without converting to a number, so long runs cannot overflow.
            // Leading zeros count: "007" sorts after "10", since 3 digits exceed 2.
            if (xLength != yLength) return xLength < yLength ? -1 : 1;
            // With equal lengths, text order matches numeric order.
            const int digits = x.substr(i, xLength).compare(y.substr(j, yLength));
            if (digits != 0) return sign(digits);
            i = xEnd;
            j = yEnd;
        } else {
            // Unsigned values make bytes above 127 sort after ASCII whether or not char is signed.
            const auto a = static_cast<unsigned char>(x[i]);
            const auto b = static_cast<unsigned char>(y[j]);
            if (a != b) return a < b ? -1 : 1;
            ++i;
            ++j;
        }
    }
    if (x.size() == y.size()) return 0;
    // One string is a prefix of the other here, and the shorter goes first.
    return x.size() < y.size() ? -1 : 1;
}

}  // namespace Gameplay::Events
