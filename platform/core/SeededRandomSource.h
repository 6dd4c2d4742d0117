#pragma once

#include "platform/core/RandomSource.h"

#include <cstdint>
#include <random>

namespace Orvane {

// Mersenne Twister (std::mt19937) with an unbiased mapping of our own onto the
// range, so that a seed gives the same sequence with every standard library
// (std::uniform_int_distribution differs between libstdc++ and libc++).
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed) : engine_(seed) {}
    int Range(int min, int max) override;

private:
    std::mt19937 engine_;
};

}  // namespace Orvane
