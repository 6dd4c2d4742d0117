#pragma once

#include <gtest/gtest.h>

#include <string>

namespace Orvane {

// Names each instance of a parameterised test after its parameter's `name`
// field: INSTANTIATE_TEST_SUITE_P(Modes, ModeTest, Values(...), ParamName()).
// (A lambda of its own must not call its argument `info`: the macro's own
// parameter has that name, and the test build stops on shadowing.)
struct ParamName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& instance) const {
        return instance.param.name;
    }
};

}  // namespace Orvane
