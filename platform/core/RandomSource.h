#pragma once

namespace Orvane {

// Uniform random integers.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in the half-open range [min, max); min when max <= min.
    virtual int Range(int min, int max) = 0;
};

}  // namespace Orvane
