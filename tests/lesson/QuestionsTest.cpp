/*
 * Checks how operations are parsed, written and answered, how the time allowance follows a
 * question's digits, and how practice questions are drawn. The arithmetic tests are tables of
 * inputs with their results. The generator is tested twice: a scripted source fixes the draws so
 * that their order and bounds can be compared, then many random sets are held against the ranges
 * in ExpectedPracticeRange.
 */
#include "PracticeRanges.h"

#include "../course/CourseFilesTest.h"
#include "lesson/GameController.h"
#include "lesson/PracticeGenerator.h"

#include <climits>
#include <utility>

namespace Orvane {
namespace {

using Op = GameController::Operation;
using Question = GameController::Question;

// The whole string must match. A trailing space, the letter x in place of ×, or the longer minus
// sign in place of the hyphen all fall through to division.
TEST(OperationTest, ParsesExactlyTheThreeSignsAndEverythingElseAsDivision) {
    const struct {
        const char* text;
        Op op;
    } cases[] = {
        {"+", Op::Add},
        {"-", Op::Sub},
        {"×", Op::Mul},
        {"÷", Op::Div},
        {"x", Op::Div},
        {"X", Op::Div},
        {"*", Op::Div},
        {"/", Op::Div},
        {"", Op::Div},
        {"+ ", Op::Div},
        {"−", Op::Div} /* U+2212 */,
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameController::ParseOperation(c.text), c.op) << '"' << c.text << '"';
}

TEST(OperationTest, WritesOneSignPerOperationAndDivisionForAnythingElse) {
    const std::pair<Op, const char*> cases[] = {
        {Op::Add, "+"}, {Op::Sub, "-"}, {Op::Mul, "×"}, {Op::Div, "÷"}, {static_cast<Op>(7), "÷"},
    };
    for (const auto& [op, sign] : cases) {
        EXPECT_EQ(GameController::OperationToString(op), sign);
        // The value 7 is outside the enum and is written as ÷, which parses back to Div and not to
        // 7, so only the four real operations make the round trip.
        if (static_cast<int>(op) <= 3) {
            EXPECT_EQ(GameController::ParseOperation(sign), op) << sign;
        }
    }
}

TEST(OperationTest, AnswersFollowTheOperationAndNeverDivideByZero) {
    // Division truncates toward zero, and the remainder takes the sign of A: -17 is -3 * 5 - 2.
    // Dividing by zero answers 0 and leaves A as the remainder. Results beyond int wrap around, so
    // INT_MAX + 1 and INT_MIN ÷ -1 both give INT_MIN.
    const struct {
        int A;
        int B;
        Op op;
        int answer;
        int remainder;
    } cases[] = {
        {23, 45, Op::Add, 68, 0},
        {52, 17, Op::Sub, 35, 0},
        {34, 12, Op::Mul, 408, 0},
        {17, 5, Op::Div, 3, 2},
        {20, 5, Op::Div, 4, 0},
        {-17, 5, Op::Div, -3, -2},
        {156, 12, static_cast<Op>(9), 13, 0},
        {7, 0, Op::Div, 0, 7},
        {INT_MIN, -1, Op::Div, INT_MIN, 0},
        {INT_MAX, 1, Op::Add, INT_MIN, 0},
    };
    std::vector<std::string> lines;
    const LogSink previous = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    for (const auto& c : cases) {
        EXPECT_EQ(GameController::GetAnswer(c.A, c.B, c.op), c.answer) << c.A << " " << c.B;
        const Question q = GameController::MakeQuestion(c.A, c.B, c.op);
        EXPECT_EQ(q.answer, c.answer);
        EXPECT_EQ(q.remainder, c.remainder) << c.A << " " << c.B;
    }
    // The sink holds a reference to the local lines, so it must be replaced before the test
    // returns.
    SetLogSink(previous);
    // The case 7 ÷ 0 is evaluated twice, once directly and once through MakeQuestion, and each
    // reports it with the same line.
    EXPECT_EQ(lines, (std::vector<std::string>(2, "GetAnswer: 7 divided by 0; answering 0")));
}

TEST(TimeAllowanceTest, FollowsTheDigitsThatMatterForEachOperation) {
    // For addition the length of the sum matters: 4 + 5 = 9 allows 10 seconds, while 5 + 5 = 10
    // allows 15, as does 23 + 45 = 68. An operation outside the enum is timed like division.
    const struct {
        Question question;
        int seconds;
    } cases[] = {
        {GameController::MakeQuestion(23, 45, Op::Add), 15},
        {GameController::MakeQuestion(52, 17, Op::Sub), 19},
        {GameController::MakeQuestion(34, 12, Op::Mul), 32},
        {GameController::MakeQuestion(156, 12, Op::Div), 42},
        {GameController::MakeQuestion(5, 5, Op::Add), 15},
        {GameController::MakeQuestion(4, 5, Op::Add), 10},
        {GameController::MakeQuestion(1003, 478, Op::Sub), 31},
        {GameController::MakeQuestion(7, 3, Op::Mul), 14},
        {GameController::MakeQuestion(156, 12, static_cast<Op>(5)), 42},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameController::CalculateTotalTime(c.question), c.seconds)
            << c.question.A << " " << c.question.B;
}

// Answers chosen values and records the ranges it was asked for.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}
    // Hands out the values in a cycle and ignores the bounds, so the script itself must keep to
    // the range. The list must not be empty, because its size is the divisor.
    int Range(int min, int max) override {
        asked.emplace_back(min, max);
        return values_[(asked.size() - 1) % values_.size()];
    }
    std::vector<std::pair<int, int>> asked;

private:
    std::vector<int> values_;
};

TEST(PracticeGeneratorTest, DrawsInTheDocumentedOrderAndRanges) {
    // The upper bound of a draw is exclusive, so {1, 10} yields 1 to 9. In subtraction the second
    // bound is the first draw: after 7 comes {1, 7}, which keeps B below A. In division 3 and 5
    // are divisor and quotient, and A becomes their product, 15.
    const struct {
        const char* id;
        std::vector<int> values;
        std::vector<std::pair<int, int>> ranges;  // of the first question
        Question first;
    } cases[] = {
        {"+x", {4, 9}, {{1, 10}, {1, 10}}, {4, 9, Op::Add, 13, 0}},
        {"+xxx", {500, 10}, {{10, 1000}, {10, 1000}}, {500, 10, Op::Add, 510, 0}},
        {"-x", {7, 3}, {{3, 10}, {1, 7}}, {7, 3, Op::Sub, 4, 0}},
        {"-xx", {40, 12}, {{12, 100}, {10, 40}}, {40, 12, Op::Sub, 28, 0}},
        {"×xx", {7, 8}, {{6, 10}, {6, 10}}, {7, 8, Op::Mul, 56, 0}},
        {"÷x", {3, 5}, {{2, 6}, {2, 6}}, {15, 3, Op::Div, 5, 0}},  // divisor first, then quotient
        {"÷xxxxx", {12, 34}, {{10, 100}, {10, 100}}, {408, 12, Op::Div, 34, 0}},
    };
    for (const auto& c : cases) {
        ScriptedRandom random(c.values);
        const auto questions = PracticeGenerator::Generate(c.id, random);
        ASSERT_EQ(questions.size(), 10u) << c.id;
        EXPECT_EQ(questions[0], c.first) << c.id;
        // Two draws for each of the ten questions; one more or fewer would shift the script for
        // all that follow.
        EXPECT_EQ(random.asked.size(), 20u) << c.id;
        EXPECT_EQ(std::vector(random.asked.begin(), random.asked.begin() + 2), c.ranges) << c.id;
    }
}

using PracticeSetTest = CourseFilesTest;

TEST_F(PracticeSetTest, EveryPracticeIdStaysInItsRangeAndReachesBothEnds) {
    for (const std::string id : {"+x", "+xx", "+xxx", "-x", "-xx", "-xxx", "×x", "×xx", "×xxx", "÷x", "÷xx",
                                 "÷xxx", "7x", "/xxxx"}) {
        const auto range = ExpectedPracticeRange(id);
        ASSERT_TRUE(range) << id;
        int lowest = INT_MAX;
        int highest = INT_MIN;
        // Gives 3000 questions per id, enough for both ends of a range such as 10 to 999 to be
        // expected. An id with a far wider range would need more sets.
        for (int set = 0; set < 300; ++set) {
            const auto questions = GameController::RandomQuestions(id);
            ASSERT_EQ(questions.size(), 10u) << id;
            for (const Question& q : questions) {
                const auto violation = PracticeViolation(*range, q);
                ASSERT_FALSE(violation) << id << ": " << *violation;
                // A division's range applies to its divisor, since A is a product: for 15 ÷ 3 the
                // value to track is 3.
                const int first = q.operation == Op::Div ? q.B : q.A;
                lowest = std::min(lowest, first);
                highest = std::max(highest, first);
            }
        }
        EXPECT_EQ(lowest, range->low) << id;
        EXPECT_EQ(highest, range->high) << id;
    }
}

TEST_F(PracticeSetTest, AnIdWithoutASizeClassGivesNoQuestions) {
    for (const char* id : {"x", "+", "", "+xxxxxxxxxx", "-xxxxxxxxxxxx"}) {
        // Cleared for each id, so the line found below was logged for this one.
        logLines.clear();
        EXPECT_TRUE(GameController::RandomQuestions(id).empty()) << id;
        EXPECT_TRUE(Logged("Practice topic")) << id;
    }
    // Two operands of 999,999,999 add up to 1,999,999,998, which an int still holds; ten digits
    // would exceed it.
    EXPECT_EQ(GameController::RandomQuestions("+xxxxxxxxx").size(), 10u) << "nine digits still fit";
}

}  // namespace
}  // namespace Orvane
