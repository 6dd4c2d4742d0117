#pragma once

#include "lesson/GameController.h"

#include <string>
#include <vector>

namespace Orvane {

// What working a question out in columns asks of a child. Topics introduce
// these skills in order; a question needs every skill it shows.
enum class Skill {
    Carry,               // a carry into a column that holds a digit to add
    CarryTwice,          // two such carries
    CarryAllTheWay,      // three or more: every column of a big sum but its highest
    Borrow,              // a column borrows from the next one
    BorrowTwice,         // two or more columns borrow
    BorrowThroughZero,   // a borrow passes a 0 of the minuend (1003 − 478)
    TwoDigitMultiplier,  // a product with one working row per multiplier digit
    Remainder,           // a division that leaves something over
    TwoDigitDivisor,     // a long division by a two-digit number
};

// How hard a question is to work out in columns.
class QuestionMeasure {
public:
    // Carries (sum, product and the sum of its partial products), borrows, or
    // the non-zero partial remainders of a long division.
    static int Regroupings(const GameController::Question& question);
    // Carries of a sum that land in a column holding a digit of an operand; the
    // carry out of the highest column only writes the answer's leading digit.
    static int WrittenCarries(const GameController::Question& question);
    // Columns of a difference that borrow from the next one.
    static int Borrows(const GameController::Question& question);
    // Whether a borrow of the subtraction has to pass a 0 digit of the minuend (1003 − 478).
    static bool BorrowsThroughZero(const GameController::Question& question);
    // Whether every column of the sum but its highest carries.
    static bool CarriesEveryColumn(const GameController::Question& question);
    // Digits of both operands plus regroupings: no lesson of a topic is easier than the one before.
    static int Difficulty(const GameController::Question& question);
    // Difficulty and a tenth of the mean operand digit: bigger digit facts are
    // harder, so a topic can end harder than it starts on the same columns.
    static double Effort(const GameController::Question& question);

    // The skills the question cannot be worked out without.
    static std::vector<Skill> Needs(const GameController::Question& question);
    // Whether the question shows the skill a topic teaches: it needs it, and a
    // sum that carries all the way carries in every column but its highest.
    static bool Shows(const GameController::Question& question, Skill skill);
    static std::string Name(Skill skill);
};

}  // namespace Orvane
