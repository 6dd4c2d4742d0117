#include "LessonMaker.h"

#include "QuestionDrawer.h"
#include "QuestionMeasure.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Orvane {
namespace {

constexpr int REPEATS_BEFORE_GIVING_UP = 10000;

Result<LessonMaker::Lesson> MakeLesson(const LessonRule& rule, RandomSource& random) {
    LessonMaker::Lesson lesson;
    int repeats = 0;
    while (static_cast<int>(lesson.size()) < LessonMaker::QUESTIONS_PER_LESSON) {
        const auto question = QuestionDrawer::Draw(rule, random);
        if (!question) return Error{"no question satisfies the rule"};
        if (std::find(lesson.begin(), lesson.end(), *question) == lesson.end())
            lesson.push_back(*question);
        else if (++repeats == REPEATS_BEFORE_GIVING_UP)
            return Error{"fewer than ten different questions satisfy the rule"};
    }
    return lesson;
}

double MeanDifficulty(const LessonMaker::Lesson& lesson) {
    double sum = 0.0;
    for (const auto& question : lesson) sum += QuestionMeasure::Difficulty(question);
    return sum / static_cast<double>(lesson.size());
}

std::optional<Error> CheckRising(const std::vector<double>& difficulty) {
    for (std::size_t i = 1; i < difficulty.size(); ++i)
        if (difficulty[i] < difficulty[i - 1])
            return Error{"lesson " + std::to_string(i + 1) + " is easier than lesson " + std::to_string(i)};
    if (difficulty.back() <= difficulty.front()) return Error{"the last lesson is no harder than the first"};
    return std::nullopt;
}

}  // namespace

Result<LessonMaker::Made> LessonMaker::Make(const CoursePlan::Topic& topic, RandomSource& random) {
    const std::string where = "topic " + topic.id + " \"" + topic.name + "\": ";
    const int count = static_cast<int>(topic.lessons.size());
    if (count < FEWEST_LESSONS || count > MOST_LESSONS)
        return Error{where + std::to_string(count) + " lessons"};
    Made made;
    for (std::size_t i = 0; i < topic.lessons.size(); ++i) {
        auto lesson = MakeLesson(topic.lessons[i], random);
        if (!lesson) return Error{where + "lesson " + std::to_string(i + 1) + ": " + lesson.ErrorMessage()};
        made.difficulty.push_back(MeanDifficulty(*lesson));
        made.lessons.push_back(std::move(lesson).Value());
    }
    if (auto fault = CheckRising(made.difficulty)) return Error{where + fault->message};
    return made;
}

}  // namespace Orvane
