#include "lesson/PracticeGenerator.h"

#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Orvane {
namespace {

using Operation = GameController::Operation;
using Question = GameController::Question;

// Sums of two numbers below 10^9 still fit in 32 bits; one size more does not.
constexpr int LARGEST_ADDITIVE_SIZE = 9;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Ids are UTF-8 and the signs "×" and "÷" take two bytes: count characters, not bytes.
int CharacterCount(std::string_view text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

std::string_view FirstCharacter(std::string_view text) {
    std::size_t end = text.empty() ? 0 : 1;
    while (end < text.size() && IsContinuationByte(text[end])) ++end;
    return text.substr(0, end);
}

int PowerOfTen(int exponent) { return static_cast<int>(std::pow(10.0, exponent)); }

struct FactorRange {
    int min;
    int max;  // exclusive
};

// Factors of products, and divisor and quotient of divisions, per size class.
FactorRange FactorsOfSize(int size) {
    if (size == 1) return {2, 6};
    if (size == 2) return {6, 10};
    return {10, 100};
}

Question MakeOne(Operation op, int size, RandomSource& random) {
    const int top = PowerOfTen(size);
    const int low = std::min(10, PowerOfTen(size - 1));
    if (op == Operation::Add) {
        const int A = random.Range(low, top);
        return GameController::MakeQuestion(A, random.Range(low, top), op);
    }
    if (op == Operation::Sub) {
        const int A = random.Range(PowerOfTen(size - 1) + 2, top);
        return GameController::MakeQuestion(A, random.Range(low, A), op);
    }
    const FactorRange factors = FactorsOfSize(size);
    const int first = random.Range(factors.min, factors.max);
    const int second = random.Range(factors.min, factors.max);
    if (op == Operation::Mul) return GameController::MakeQuestion(first, second, op);
    // The first draw is the divisor, the second the quotient: the division is exact.
    return GameController::MakeQuestion(second * first, first, op);
}

}  // namespace

std::vector<Question> PracticeGenerator::Generate(std::string_view id, RandomSource& random) {
    const Operation op = GameController::ParseOperation(FirstCharacter(id));
    const int size = CharacterCount(id) - 1;
    const bool additive = op == Operation::Add || op == Operation::Sub;
    if (size < 1 || (additive && size > LARGEST_ADDITIVE_SIZE)) {
        Log("Practice topic \"" + std::string(id) + "\": no practice set of size " + std::to_string(size));
        return {};
    }
    std::vector<Question> questions;
    questions.reserve(QUESTION_COUNT);
    for (int i = 0; i < QUESTION_COUNT; ++i) questions.push_back(MakeOne(op, size, random));
    return questions;
}

}  // namespace Orvane
