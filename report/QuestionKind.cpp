#include "report/QuestionKind.h"

#include <cstdint>
#include <cstdlib>
#include <tuple>

namespace Orvane {
namespace {

int Digits(std::int64_t number) {
    int digits = 1;
    for (number = std::llabs(number); number >= 10; number /= 10) ++digits;
    return digits;
}

// Until a first carry there is no carry in: the columns' own digits tell.
bool AddCarries(std::int64_t a, std::int64_t b) {
    for (; a > 0 || b > 0; a /= 10, b /= 10)
        if (a % 10 + b % 10 >= 10) return true;
    return false;
}

// Likewise for the first borrow.
bool SubBorrows(std::int64_t a, std::int64_t b) {
    for (; b > 0; a /= 10, b /= 10)
        if (a % 10 < b % 10) return true;
    return false;
}

// Whether A times one of B's digits carries from a column (the first carry again
// comes from a column's own product).
bool MulCarries(std::int64_t a, std::int64_t b) {
    for (; b > 0; b /= 10) {
        const std::int64_t digit = b % 10;
        for (std::int64_t rest = a; rest > 0; rest /= 10)
            if (rest % 10 * digit >= 10) return true;
    }
    return false;
}

}  // namespace

bool QuestionKind::operator<(const QuestionKind& other) const {
    return std::tie(operation, digitsA, digitsB, regroups) <
           std::tie(other.operation, other.digitsA, other.digitsB, other.regroups);
}

QuestionKind QuestionKind::Of(const PracticeQuestion& question) {
    const std::int64_t a = question.operands.size() > 0 ? question.operands[0] : 0;
    const std::int64_t b = question.operands.size() > 1 ? question.operands[1] : 0;
    QuestionKind kind{question.operation, Digits(a), Digits(b), false};
    const std::int64_t x = std::llabs(a);
    const std::int64_t y = std::llabs(b);
    if (kind.operation == "add") kind.regroups = AddCarries(x, y);
    if (kind.operation == "sub") kind.regroups = SubBorrows(x, y);
    if (kind.operation == "mul") kind.regroups = MulCarries(x, y);
    if (kind.operation == "div") kind.regroups = y != 0 && x % y != 0;
    return kind;
}

}  // namespace Orvane
