#pragma once

#include <string>
#include <string_view>

namespace Gameplay::Events {

// Orders names as a person reads them: runs of digits compare as numbers of their length first ('E2'
// before 'E10'), equal-length runs digit by digit, everything else character by character (upper case
// before lower case); when one name is a prefix of the other, the shorter comes first. Runs of equal
// value but different length stay apart: 'E7' sorts before 'E007'. An absent name sorts before any.
class NaturalStringComparer {
  public:
    static int Compare(const std::string* x, const std::string* y);
    static int Compare(std::string_view x, std::string_view y);

    // As a less-than for sorting.
    bool operator()(std::string_view x, std::string_view y) const { return Compare(x, y) < 0; }
};

}  // namespace Gameplay::Events
