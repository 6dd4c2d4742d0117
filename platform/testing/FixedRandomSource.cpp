/*
 * Plays back a fixed list of numbers as if they were random picks, one for a call, starting over
 * after the last.
 */
#include "platform/testing/FixedRandomSource.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace Orvane {

FixedRandomSource::FixedRandomSource(std::vector<int> values) : values_(std::move(values)) {
    assert(!values_.empty() && "a fixed random source needs at least one value");
}

int FixedRandomSource::Range(int min, int max) {
    // An empty range answers min without using up a value.
    if (max <= min) return min;
    const int value = values_[next_];
    next_ = (next_ + 1) % values_.size();
    if (value >= min && value < max) return value;
    Log("FixedRandomSource: " + std::to_string(value) + " is outside [" + std::to_string(min) + ", " +
        std::to_string(max) + "), clamped");
    // max is exclusive: a 9 asked for in [0, 5) becomes 4.
    return std::clamp(value, min, max - 1);
}

}  // namespace Orvane
