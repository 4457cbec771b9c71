#pragma once

#include <string>

namespace Quillon::Extensions {

// The short text of a wallet amount: plain digits below 1,000 (negative amounts included), then
// thousands with a "k" and millions with an "M", rounded half away from zero and without trailing zero
// decimals. Four- and six-digit amounts show one decimal, five-digit amounts two; millions show two
// decimals below 100,000,000 and one from there on. So 9,999 shows as "10k" and 999,999 as "1000k".
class NumberFormatter {
  public:
    static std::string GetFormatedNumber(int amount);
};

}  // namespace Quillon::Extensions
