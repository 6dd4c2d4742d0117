/*
 * Measures how hard a question is to work out on paper and which skills it calls for. The helpers
 * replay the written method digit by digit, units first except in long division, and count
 * carries, borrows or remainders. The public measures build on those counts: Difficulty adds them
 * to the numbers' lengths, Effort refines Difficulty, and Needs turns them into skills that Shows
 * then tests. The numbers are expected to be non-negative, a divisor above 0, and A at least B in
 * a subtraction.
 */
#include "lesson/authoring/QuestionMeasure.h"

#include "course/Utils.h"

#include <algorithm>
#include <numeric>

namespace Orvane {
namespace {

using Operation = GameController::Operation;
using Question = GameController::Question;

// Decimal digits, units first.
std::vector<int> Digits(int number) {
    std::vector<int> digits;
    // The body runs once even for 0, so the list is never empty; 305 gives 5, 0, 3.
    do {
        digits.push_back(number % 10);
        number /= 10;
    } while (number > 0);
    return digits;
}

// Columns past the highest digit read as 0, which lets numbers of different lengths line up.
int Digit(const std::vector<int>& digits, std::size_t column) {
    return column < digits.size() ? digits[column] : 0;
}

// Whether each column carries into the next when the numbers are added in columns, units first.
std::vector<bool> ColumnCarries(const std::vector<int>& numbers) {
    std::vector<std::vector<int>> rows;
    std::size_t columns = 0;
    for (int number : numbers) {
        rows.push_back(Digits(number));
        columns = std::max(columns, rows.back().size());
    }
    std::vector<bool> carries;
    int carry = 0;
    // For 95 + 17, the units make 12 and the tens 1 + 9 + 1 = 11, so both columns carry. The
    // highest column's carry is included.
    for (std::size_t column = 0; column < columns; ++column) {
        int sum = carry;
        for (const auto& row : rows) sum += Digit(row, column);
        carry = sum / 10;
        carries.push_back(carry > 0);
    }
    return carries;
}

int Count(const std::vector<bool>& flags) {
    return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

// Whether each column of A − B borrows from the next one, units first.
std::vector<bool> ColumnBorrows(int A, int B) {
    const auto top = Digits(A);
    const auto bottom = Digits(B);
    std::vector<bool> borrows;
    bool borrow = false;
    // The previous column's borrow is taken from the top digit first. In 302 − 5 the units borrow,
    // the tens fall to −1 and borrow too, and the hundreds do not. The list has one entry for each
    // digit of A.
    for (std::size_t column = 0; column < top.size(); ++column) {
        borrow = top[column] - (borrow ? 1 : 0) < Digit(bottom, column);
        borrows.push_back(borrow);
    }
    return borrows;
}

// Carries inside each partial product, plus those of adding the shifted partial products.
int ProductCarries(int A, int B) {
    // 58 × 23 has two carries in 58 × 3, two in 58 × 2 and one in adding 174 and 1160, five in
    // all.
    int carries = 0;
    std::vector<int> partials;
    int shift = 1;
    for (int digit : Digits(B)) {
        int carry = 0;
        for (int place : Digits(A)) {
            carry = (place * digit + carry) / 10;
            if (carry > 0) ++carries;
        }
        // No shifted partial product exceeds A × B, so each fits when the answer does.
        partials.push_back(A * digit * shift);
        shift *= 10;
    }
    return partials.size() > 1 ? carries + Count(ColumnCarries(partials)) : carries;
}

// Long division from the highest digit. In 175 ÷ 3 the leading 1 is too small to start, 17 leaves
// 2 and 25 leaves 1, so the count is 2. The final remainder counts as well.
int PartialRemainders(int A, int B) {
    const auto digits = Digits(A);
    int rest = 0;
    bool started = false;
    int remainders = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        rest = rest * 10 + *digit;
        started = started || rest >= B;
        // Leading digits that do not yet reach the divisor give no quotient digit, so what they
        // leave is not counted.
        if (!started) continue;
        rest %= B;
        if (rest != 0) ++remainders;
    }
    return remainders;
}

double MeanDigit(const Question& question) {
    auto digits = Digits(question.A);
    const auto second = Digits(question.B);
    digits.insert(digits.end(), second.begin(), second.end());
    return std::accumulate(digits.begin(), digits.end(), 0.0) / static_cast<double>(digits.size());
}

}  // namespace

int QuestionMeasure::Regroupings(const Question& question) {
    switch (question.operation) {
        case Operation::Add: return Count(ColumnCarries({question.A, question.B}));
        case Operation::Sub: return Borrows(question);
        case Operation::Mul: return ProductCarries(question.A, question.B);
        default: return PartialRemainders(question.A, question.B);
    }
}

// Counts only carries written above a further column: 95 + 17 has one here but two in Regroupings.
int QuestionMeasure::WrittenCarries(const Question& question) {
    if (question.operation != Operation::Add) return 0;
    auto carries = ColumnCarries({question.A, question.B});
    carries.pop_back();  // the highest column's carry has no digit to join
    return Count(carries);
}

int QuestionMeasure::Borrows(const Question& question) {
    if (question.operation != Operation::Sub) return 0;
    return Count(ColumnBorrows(question.A, question.B));
}

// A zero in the top number that the column to its right borrows from must itself borrow first, as
// the tens do in 302 − 5.
bool QuestionMeasure::BorrowsThroughZero(const Question& question) {
    if (question.operation != Operation::Sub) return false;
    const auto top = Digits(question.A);
    const auto borrows = ColumnBorrows(question.A, question.B);
    for (std::size_t column = 1; column < top.size(); ++column)
        if (top[column] == 0 && borrows[column - 1]) return true;
    return false;
}

bool QuestionMeasure::CarriesEveryColumn(const Question& question) {
    if (question.operation != Operation::Add) return false;
    const int columns = std::max(Utils::GetLength(question.A), Utils::GetLength(question.B));
    // Single-digit sums never qualify, as they have no further column to carry into.
    return columns > 1 && WrittenCarries(question) == columns - 1;
}

int QuestionMeasure::Difficulty(const Question& question) {
    return Utils::GetLength(question.A) + Utils::GetLength(question.B) + Regroupings(question);
}

// The mean digit is at most 9, so it adds less than 1 and only ranks questions of equal
// difficulty. 58 + 67 has difficulty 2 + 2 + 2 = 6 and effort 6.65.
double QuestionMeasure::Effort(const Question& question) {
    return Difficulty(question) + MeanDigit(question) / 10.0;
}

std::vector<Skill> QuestionMeasure::Needs(const Question& question) {
    std::vector<Skill> needs;
    // Both counts are 0 for other operations, so the thresholds below need no operation test. They
    // accumulate: three carries list all three carry skills.
    const int carries = WrittenCarries(question);
    const int borrows = Borrows(question);
    const auto need = [&needs](bool condition, Skill skill) {
        if (condition) needs.push_back(skill);
    };
    need(carries >= 1, Skill::Carry);
    need(carries >= 2, Skill::CarryTwice);
    need(carries >= 3, Skill::CarryAllTheWay);
    need(borrows >= 1, Skill::Borrow);
    need(borrows >= 2, Skill::BorrowTwice);
    need(BorrowsThroughZero(question), Skill::BorrowThroughZero);
    need(question.operation == Operation::Mul && question.B >= 10, Skill::TwoDigitMultiplier);
    need(question.operation == Operation::Div && question.remainder > 0, Skill::Remainder);
    need(question.operation == Operation::Div && question.B >= 10, Skill::TwoDigitDivisor);
    return needs;
}

bool QuestionMeasure::Shows(const Question& question, Skill skill) {
    const auto needs = Needs(question);
    if (std::find(needs.begin(), needs.end(), skill) == needs.end()) return false;
    // Stricter than Needs: a five-digit sum with three written carries needs this skill but does
    // not show it, since that takes four.
    return skill != Skill::CarryAllTheWay || CarriesEveryColumn(question);
}

std::string QuestionMeasure::Name(Skill skill) {
    switch (skill) {
        case Skill::Carry: return "a carry";
        case Skill::CarryTwice: return "two carries";
        case Skill::CarryAllTheWay: return "carrying all the way";
        case Skill::Borrow: return "a borrow";
        case Skill::BorrowTwice: return "two borrows";
        case Skill::BorrowThroughZero: return "borrowing across a zero";
        case Skill::TwoDigitMultiplier: return "a two-digit multiplier";
        case Skill::Remainder: return "a remainder";
        case Skill::TwoDigitDivisor: return "a two-digit divisor";
    }
    return "";
}

}  // namespace Orvane
