#pragma once

#include "lesson/GameController.h"

#include <optional>
#include <string>

namespace Orvane {

// Where the questions of each practice id must lie: addition and subtraction
// ranges by operand, products by factor, divisions by divisor and quotient.
struct PracticeRange {
    GameController::Operation operation;
    int low;        // smallest first operand, factor, or divisor and quotient
    int high;       // largest one
    int secondLow;  // Add, Sub: smallest second operand (a difference takes 1..A−1 or 10..A−1)
};

inline std::optional<PracticeRange> ExpectedPracticeRange(const std::string& id) {
    using Op = GameController::Operation;
    const struct {
        const char* id;
        PracticeRange range;
    } table[] = {
        {"+x", {Op::Add, 1, 9, 1}},        {"+xx", {Op::Add, 10, 99, 10}},
        {"+xxx", {Op::Add, 10, 999, 10}},  {"+xxxx", {Op::Add, 10, 9999, 10}},
        {"-x", {Op::Sub, 3, 9, 1}},        {"-xx", {Op::Sub, 12, 99, 10}},
        {"-xxx", {Op::Sub, 102, 999, 10}}, {"-xxxx", {Op::Sub, 1002, 9999, 10}},
        {"×x", {Op::Mul, 2, 5, 0}},        {"×xx", {Op::Mul, 6, 9, 0}},
        {"×xxx", {Op::Mul, 10, 99, 0}},    {"÷x", {Op::Div, 2, 5, 0}},
        {"÷xx", {Op::Div, 6, 9, 0}},       {"÷xxx", {Op::Div, 10, 99, 0}},
        {"7x", {Op::Div, 2, 5, 0}},        {"/xxxx", {Op::Div, 10, 99, 0}},
    };
    for (const auto& row : table)
        if (id == row.id) return row.range;
    return std::nullopt;
}

// What is wrong with a generated question, or nullopt when it lies in its range.
inline std::optional<std::string> PracticeViolation(const PracticeRange& range,
                                                    const GameController::Question& q) {
    using Op = GameController::Operation;
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const std::string text = std::to_string(q.A) + " " + GameController::OperationToString(q.operation) +
                             " " + std::to_string(q.B) + " = " + std::to_string(q.answer) + " r " +
                             std::to_string(q.remainder);
    if (q.operation != range.operation) return "wrong operation: " + text;
    if (q.answer != GameController::GetAnswer(q.A, q.B, q.operation) || q.remainder != 0)
        return "wrong answer: " + text;
    bool inRange = false;
    switch (range.operation) {
        case Op::Add:
            inRange = within(q.A, range.low, range.high) && within(q.B, range.secondLow, range.high);
            break;
        case Op::Sub:
            inRange = within(q.A, range.low, range.high) && within(q.B, range.secondLow, q.A - 1);
            break;
        case Op::Mul:
            inRange = within(q.A, range.low, range.high) && within(q.B, range.low, range.high);
            break;
        default:
            inRange = within(q.B, range.low, range.high) && within(q.answer, range.low, range.high) &&
                      q.A == q.B * q.answer;
    }
    if (!inRange) return "out of range: " + text;
    return std::nullopt;
}

}  // namespace Orvane
