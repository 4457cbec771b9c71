#pragma once

namespace Quillon::Extensions {

class IntExtension {
  public:
    // firstNumber <= number <= secondNumber.
    static bool IsBetween(int number, int firstNumber, int secondNumber) {
        return firstNumber <= number && number <= secondNumber;
    }
};

}  // namespace Quillon::Extensions
