#pragma once

#include "lesson/GameController.h"

#include <string_view>
#include <vector>

namespace Orvane {

class RandomSource;

// Makes the ten questions of a practice topic. The id is an operation sign
// followed by the size class, e.g. "+xx" (two-digit sums) or "÷x" (small
// division facts); the number of characters after the sign picks the ranges.
class PracticeGenerator {
public:
    static constexpr int QUESTION_COUNT = 10;

    // Empty (and logged) when the id has nothing after its sign, or when its
    // size class is too large for 32-bit sums and differences.
    static std::vector<GameController::Question> Generate(std::string_view id, RandomSource& random);
};

}  // namespace Orvane
