#pragma once

#include "platform/core/RandomSource.h"

#include <cstddef>
#include <vector>

namespace Orvane {

// Answers a given sequence of values, repeating it from the start when it runs
// out: tests that need chosen "random" picks. A value outside the asked range
// is logged as misuse and clamped into it.
class FixedRandomSource final : public RandomSource {
public:
    explicit FixedRandomSource(std::vector<int> values);
    int Range(int min, int max) override;

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};

}  // namespace Orvane
