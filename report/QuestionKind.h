#pragma once

#include "platform/services/PracticeHistory.h"

#include <string>

namespace Orvane {

// The kind of a question, for telling which ones a learner gets wrong: its
// operation, the digits of its two operands and whether it regroups (an
// addition or a multiplication that carries, a subtraction that borrows, a
// division that leaves a remainder).
struct QuestionKind {
    std::string operation;  // "add", "sub", "mul" or "div"
    int digitsA = 0;
    int digitsB = 0;
    bool regroups = false;

    bool operator==(const QuestionKind&) const = default;
    // Any fixed order, for keeping counts by kind.
    bool operator<(const QuestionKind& other) const;

    static QuestionKind Of(const PracticeQuestion& question);
};

}  // namespace Orvane
