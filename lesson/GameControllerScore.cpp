/*
 * Turns answers and time into points, and points into the bar and stars. UpdateStarPosition first
 * fixes maxScore and the thresholds for the loaded questions; after that each SetScore refreshes
 * the label, the fill and numStar against them. Describe writes the lesson's state out as JSON.
 */
#include "lesson/GameController.h"

#include "layouts/QuestionLayout.h"
#include "lesson/CountdownSetting.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Orvane {

// The factor stretches only the time part. Two questions of 20 seconds give 2 × (60 + 50) = 220,
// or 340 with a factor of 2. It must be the factor LoadQuestion uses, or a perfect lesson would
// not match a full bar.
int GameController::MaxScore(const std::vector<Question>& lesson, int allowanceFactor) {
    int total = 0;
    for (const Question& question : lesson)
        total += ScorePerSecond * CalculateTotalTime(question) * allowanceFactor + RightScore;
    return total;
}

// Ten questions with a best score of 1100 give 250, 550 and 825: lround(5.1) is 5 right answers at
// 50 points, then half and three quarters of the best.
std::array<int, 3> GameController::StarScores(int count, int bestScore) {
    // The first star asks for about half the answers right; the others for a
    // share of the best score, in single precision like the bar's own sums.
    return {static_cast<int>(std::lround(count * 0.5 + 0.1)) * RightScore,
            static_cast<int>(static_cast<float>(bestScore) * 0.5f),
            static_cast<int>(static_cast<float>(bestScore) * 0.75f)};
}

int GameController::RightAnswerScore(int allowed, double seconds) {
    // Drops the started second: 4.7 seconds of 15 count as 4 and give 50 + 3 × 11 = 83. Once the
    // allowance is used up, the 50 points remain.
    const int wholeSeconds = static_cast<int>(seconds);
    return RightScore + ScorePerSecond * std::max(0, allowed - wholeSeconds);
}

void GameController::SetScore(int value) {
    score_ = value;
    if (scoreText) scoreText->text = std::to_string(score_);
    UpdateScoreProgress();
}

void GameController::UpdateStarPosition() {
    maxScore = MaxScore(
        questions, CountdownSetting::AllowanceFactor(static_cast<CountdownSetting::Mode>(countdownMode)));
    starScores = StarScores(static_cast<int>(questions.size()), maxScore);
    // Also keeps the division below from a maxScore of 0.
    if (!scoreProgress || maxScore <= 0) return;
    const float width = scoreProgress->GetNode().Size().x;
    for (size_t i = 0; i < stars.size() && i < starScores.size(); ++i) {
        if (!stars[i]) continue;
        // Puts the star at the same share of the width as the fill has at that score: 550 of 1100
        // on a bar 400 wide gives 200.
        stars[i]->GetNode().anchoredPosition = {static_cast<float>(starScores[i]) / maxScore * width, 0.0f};
    }
}

void GameController::UpdateScoreProgress() {
    if (scoreProgress && maxScore > 0)
        scoreProgress->fillAmount = static_cast<float>(static_cast<double>(score_) / maxScore);
    for (int i = 0; i < static_cast<int>(starScores.size()); ++i) {
        // Thresholds are tested from the first star each time, so one jump in score can light
        // several. The first one missed ends the loop, and numStar counts a star even if its image
        // is unset.
        if (score_ < starScores[i]) break;
        if (i < static_cast<int>(stars.size()) && stars[i]) stars[i]->picture = activeStar;
        numStar = i + 1;
    }
}

void GameController::Describe(nlohmann::json& state) const {
    state["topicID"] = topicID;
    state["lessonIndex"] = lessonIndex;
    state["quesIndex"] = quesIndex;
    state["questionCount"] = questions.size();
    // False once a right last answer has moved quesIndex past the end; the state then has no
    // "question" entry.
    if (quesIndex < static_cast<int>(questions.size())) {
        const Question& q = questions[quesIndex];
        state["question"] = {{"A", q.A},
                             {"B", q.B},
                             {"operation", OperationToString(q.operation)},
                             {"answer", q.answer},
                             {"remainder", q.remainder}};
    }
    state["score"] = score_;
    state["maxScore"] = maxScore;
    state["starScores"] = starScores;
    state["numStar"] = numStar;
    state["numWrong"] = numWrong;
    state["sequentCorrect"] = sequentCorrect;
    state["buttonState"] = buttonState;
    state["timerRunning"] = timerRunning;
    state["totalTime"] = totalTime;
    state["pastTime"] = pastTime;
    state["countdown"] = CountdownSetting::Label(static_cast<CountdownSetting::Mode>(countdownMode));
    state["timeUp"] = timeUp;
    if (timerText) state["secondsLeft"] = timerText->text;
}

}  // namespace Orvane
