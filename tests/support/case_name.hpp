// Test support: parameterised cases named after their `name` member.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace support {

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& p) const {
        return p.param.name;
    }
};

}  // namespace support
