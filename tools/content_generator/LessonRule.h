#pragma once

#include "lesson/GameController.h"

namespace Orvane {

// An inclusive range of whole numbers.
struct Span {
    int min = 0;
    int max = 0;

    bool Contains(int value) const { return value >= min && value <= max; }
};

// What a division may leave over.
enum class Leftover { None, Some, Any };

// The constraints every question of one lesson satisfies. Regroupings are the
// written carries of a sum (into a column holding a digit), the carries of a
// product, the borrows of a difference, or the non-zero partial remainders of a
// long division.
struct LessonRule {
    GameController::Operation operation = GameController::Operation::Add;
    Span a;  // first operand; for a division the dividend
    Span b;  // second operand; for a division the divisor
    Span regroupings{0, 99};
    Span answer{0, 99999};               // the column layouts hold at most five answer digits
    Span quotient{1, 9999};              // division only
    Leftover leftover = Leftover::None;  // division only
    bool throughZero = false;            // subtraction only: a borrow passes a 0 of the minuend, or none does
    bool carryEveryColumn = false;       // addition only: every column but the highest carries
};

}  // namespace Orvane
