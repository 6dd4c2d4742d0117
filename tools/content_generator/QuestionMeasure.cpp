/*
 * Measures a question by replaying the written method on its decimal digits. Digits splits a
 * number units first, and the column helpers walk those digits with a carry, borrow or rest handed
 * from step to step. Regroupings picks the helper for the operation, and Difficulty adds the
 * operand lengths to its count. Nothing is stored between calls.
 */
#include "QuestionMeasure.h"

#include "course/Utils.h"

#include <algorithm>
#include <vector>

namespace Orvane {
namespace {

using Operation = GameController::Operation;

// Decimal digits, units first.
std::vector<int> Digits(int number) {
    std::vector<int> digits;
    // The body runs once even for 0, which gives one digit 0 instead of an empty list. Expects a
    // number that is not negative; 305 gives 5, 0, 3.
    do {
        digits.push_back(number % 10);
        number /= 10;
    } while (number > 0);
    return digits;
}

int Digit(const std::vector<int>& digits, std::size_t column) { return column < digits.size() ? digits[column] : 0; }

// Carries when the numbers are added in columns.
int ColumnCarries(const std::vector<int>& numbers) {
    std::vector<std::vector<int>> rows;
    std::size_t columns = 0;
    for (int number : numbers) {
        rows.push_back(Digits(number));
        columns = std::max(columns, rows.back().size());
    }
    int carry = 0;
    int carries = 0;
    for (std::size_t column = 0; column < columns; ++column) {
        int sum = carry;
        for (const auto& row : rows) sum += Digit(row, column);
        carry = sum / 10;
        // Counts a column once however large its carry is, and includes the highest column: 57 +
        // 68 gives 2.
        if (carry > 0) ++carries;
    }
    return carries;
}

// Whether each column of A − B borrows from the next one, units first.
std::vector<bool> ColumnBorrows(int A, int B) {
    const auto top = Digits(A);
    const auto bottom = Digits(B);
    std::vector<bool> borrows;
    bool borrow = false;
    for (std::size_t column = 0; column < top.size(); ++column) {
        // The borrow taken by the column before lowers this digit by 1 first. In 1003 − 478 the
        // units, tens and hundreds borrow and the thousands do not, so the count is 3.
        borrow = top[column] - (borrow ? 1 : 0) < Digit(bottom, column);
        borrows.push_back(borrow);
    }
    return borrows;
}

// Carries inside each partial product, plus those of adding the shifted partial products.
int ProductCarries(int A, int B) {
    int carries = 0;
    std::vector<int> partials;
    int shift = 1;
    // For 48 × 36, the rows 48 × 6 and 48 × 3 carry twice each, and adding 288 and 1440 carries
    // once, which makes 5.
    for (int digit : Digits(B)) {
        int carry = 0;
        for (int place : Digits(A)) {
            carry = (place * digit + carry) / 10;
            if (carry > 0) ++carries;
        }
        partials.push_back(A * digit * shift);
        shift *= 10;
    }
    return partials.size() > 1 ? carries + ColumnCarries(partials) : carries;
}

int PartialRemainders(int A, int B) {
    const auto digits = Digits(A);
    int rest = 0;
    bool started = false;
    int remainders = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        rest = rest * 10 + *digit;
        // Leading digits too small to divide are no remainders. In 156 : 12 the 1 is skipped, 15
        // leaves 3 and 36 leaves 0, so the result is 1. Once started, each digit counts, and so
        // does the final remainder.
        started = started || rest >= B;
        if (!started) continue;
        rest %= B;
        if (rest != 0) ++remainders;
    }
    return remainders;
}

}  // namespace

int QuestionMeasure::Regroupings(const GameController::Question& question) {
    switch (question.operation) {
        case Operation::Add: return ColumnCarries({question.A, question.B});
        case Operation::Sub: {
            const auto borrows = ColumnBorrows(question.A, question.B);
            return static_cast<int>(std::count(borrows.begin(), borrows.end(), true));
        }
        case Operation::Mul: return ProductCarries(question.A, question.B);
        default: return PartialRemainders(question.A, question.B);
    }
}

bool QuestionMeasure::BorrowsThroughZero(const GameController::Question& question) {
    const auto top = Digits(question.A);
    const auto borrows = ColumnBorrows(question.A, question.B);
    // The 0 must be asked to lend by the column to its right. 503 − 241 does not qualify: its 0
    // borrows for itself, but the units ask nothing of it.
    for (std::size_t column = 1; column < top.size(); ++column)
        if (top[column] == 0 && borrows[column - 1]) return true;
    return false;
}

int QuestionMeasure::Difficulty(const GameController::Question& question) {
    return Utils::GetLength(question.A) + Utils::GetLength(question.B) + Regroupings(question);
}

}  // namespace Orvane
