#pragma once

#include <gtest/gtest.h>

#include <string>

namespace Testing {

// Names each case of a parameterised table after its `name` field:
// INSTANTIATE_TEST_SUITE_P(Cases, Suite, ::testing::ValuesIn(kCases), Testing::CaseName{});
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& test) const {
        return std::string(test.param.name);
    }
};

}  // namespace Testing
