/*
 * Finds a question for a lesson rule by drawing random candidates and testing each one. Candidate
 * follows only the operand, quotient and leftover settings, so Satisfies has to check the whole
 * rule before Draw returns a question. Nothing is kept between draws, so the same question can
 * come up again.
 */
#include "QuestionDrawer.h"

#include "lesson/authoring/QuestionMeasure.h"
#include "platform/core/RandomSource.h"

namespace Orvane {
namespace {

using Operation = GameController::Operation;
using Question = GameController::Question;

constexpr int ATTEMPTS = 200000;

// Span includes its max while Range stops before its upper bound, hence the + 1.
int Pick(Span span, RandomSource& random) { return random.Range(span.min, span.max + 1); }

int PickRemainder(Leftover leftover, int divisor, RandomSource& random) {
    if (leftover == Leftover::None) return 0;
    if (leftover == Leftover::Some) return random.Range(1, divisor);
    return random.Range(0, divisor);
}

Question Candidate(const LessonRule& rule, RandomSource& random) {
    if (rule.operation != Operation::Div)
        return GameController::MakeQuestion(Pick(rule.a, random), Pick(rule.b, random), rule.operation);
    // Built backwards from the quotient, so the remainder fits by construction: 12 * 7 + 3 gives
    // 87 / 7. The dividend may still miss rule.a, which Satisfies rejects.
    const int divisor = Pick(rule.b, random);
    const int quotient = Pick(rule.quotient, random);
    const int dividend = quotient * divisor + PickRemainder(rule.leftover, divisor, random);
    return GameController::MakeQuestion(dividend, divisor, rule.operation);
}

bool LeftoverMatches(Leftover leftover, int remainder) {
    if (leftover == Leftover::None) return remainder == 0;
    if (leftover == Leftover::Some) return remainder > 0;
    return true;
}

bool DivisionMatches(const LessonRule& rule, const Question& question) {
    return question.B > 0 && rule.quotient.Contains(question.answer) && question.remainder >= 0 &&
           LeftoverMatches(rule.leftover, question.remainder);
}

}  // namespace

std::optional<Question> QuestionDrawer::Draw(const LessonRule& rule, RandomSource& random) {
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        const Question question = Candidate(rule, random);
        if (Satisfies(rule, question)) return question;
    }
    // Means that no attempt matched, not that the rule is impossible.
    return std::nullopt;
}

bool QuestionDrawer::Satisfies(const LessonRule& rule, const Question& question) {
    if (question.operation != rule.operation) return false;
    if (!rule.a.Contains(question.A) || !rule.b.Contains(question.B) ||
        !rule.answer.Contains(question.answer))
        return false;
    // In 58 + 67 only the carry into the tens counts; the last one just writes the leading 1.
    const int regroupings = question.operation == Operation::Add ? QuestionMeasure::WrittenCarries(question)
                                                                 : QuestionMeasure::Regroupings(question);
    if (!rule.regroupings.Contains(regroupings)) return false;
    switch (question.operation) {
        case Operation::Add: return !rule.carryEveryColumn || QuestionMeasure::CarriesEveryColumn(question);
        case Operation::Sub:
            // Equality works both ways: without throughZero, a borrow across a 0 is rejected.
            return question.A > question.B &&
                   rule.throughZero == QuestionMeasure::BorrowsThroughZero(question);
        case Operation::Div: return DivisionMatches(rule, question);
        default: return true;
    }
}

}  // namespace Orvane
