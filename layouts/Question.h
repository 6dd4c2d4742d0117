#pragma once

#include <string>

namespace Orvane {

// The four operations of a written question.
enum class Operation { Add = 0, Sub = 1, Mul = 2, Div = 3 };

// One written arithmetic question, as the lesson asks it and a column layout
// writes it out. `remainder` is only ever non-zero for a division read from a
// topic file; generated divisions come out exact.
struct Question {
    int A = 0;
    int B = 0;
    Operation operation = Operation::Add;
    int answer = 0;
    int remainder = 0;

    bool operator==(const Question&) const = default;
};

// The one-character sign; anything but Add, Sub and Mul gives "÷".
std::string OperationToString(Operation op);

}  // namespace Orvane
