// The lesson's scoring rules as plain functions: the star thresholds and the
// points of a right answer by the time used.
#include "lesson/GameController.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace Orvane {
namespace {

using Question = GameController::Question;
using Operation = GameController::Operation;

struct StarCase {
    const char* name;
    std::vector<Question> questions;
    int maxScore;
    std::array<int, 3> thresholds;
};

TEST(LessonRules, StarThresholdsFollowTheLessonsBestScore) {
    const Question twoDigits = GameController::MakeQuestion(23, 45, Operation::Add);  // 15 s
    const Question oneDigit = GameController::MakeQuestion(4, 5, Operation::Add);     // 10 s
    const Question division = GameController::MakeQuestion(156, 12, Operation::Div);  // 42 s
    const StarCase cases[] = {
        // Ten 2-digit additions: 95 points each at best.
        {"ten additions", std::vector<Question>(10, twoDigits), 950, {250, 475, 712}},
        // The thresholds need not rise: one question of 10 s.
        {"one question", {oneDigit}, 80, {50, 40, 60}},
        {"five additions", std::vector<Question>(5, twoDigits), 475, {150, 237, 356}},
        {"two divisions", {division, division}, 352, {50, 176, 264}},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int maxScore = GameController::MaxScore(c.questions);
        EXPECT_EQ(maxScore, c.maxScore);
        EXPECT_EQ(GameController::StarScores(static_cast<int>(c.questions.size()), maxScore), c.thresholds);
    }
}

TEST(LessonRules, RightAnswersScoreFiftyAndThreePerWholeSecondLeft) {
    struct Case {
        double seconds;
        int score;
    };
    const Case cases[] = {
        {0.0, 95}, {0.99, 95}, {1.0, 92}, {14.99, 53}, {15.0, 50}, {15.5, 50}, {40.0, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameController::RightAnswerScore(15, c.seconds), c.score) << c.seconds << " s of 15";
}

}  // namespace
}  // namespace Orvane
