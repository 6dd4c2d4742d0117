#pragma once

#include "lesson/GameController.h"

namespace Orvane {

// How hard a question is to work out in columns.
class QuestionMeasure {
public:
    // Carries (sum, product and the sum of its partial products), borrows, or
    // the non-zero partial remainders of a long division.
    static int Regroupings(const GameController::Question& question);
    // Whether a borrow of the subtraction has to pass a 0 digit of the minuend (1003 − 478).
    static bool BorrowsThroughZero(const GameController::Question& question);
    // Digits of both operands plus regroupings: the figure that rises across a topic's lessons.
    static int Difficulty(const GameController::Question& question);
};

}  // namespace Orvane
