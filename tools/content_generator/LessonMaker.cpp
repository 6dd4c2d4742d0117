/*
 * Turns a topic's rules into finished lessons and refuses the topic when the result breaks a
 * teaching rule. Make draws each lesson, checks its questions against skills and digit counts,
 * records two means for it, and compares those means once every lesson is drawn. The first failure
 * ends the work and comes back as an error naming the topic, so a half-made topic is never
 * returned. One random source runs through the lessons in order, so what one lesson draws affects
 * the questions of the next.
 */
#include "LessonMaker.h"

#include "QuestionDrawer.h"
#include "course/Utils.h"
#include "lesson/authoring/QuestionMeasure.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Orvane {
namespace {

constexpr int REPEATS_BEFORE_GIVING_UP = 10000;

Result<LessonMaker::Lesson> MakeLesson(const LessonRule& rule, RandomSource& random) {
    LessonMaker::Lesson lesson;
    // Counts repeats over the whole lesson, not per question. A rule that only 9 questions satisfy
    // fills nine places and then draws nothing but repeats; this count ends a loop that could not
    // finish otherwise.
    int repeats = 0;
    while (static_cast<int>(lesson.size()) < LessonMaker::QUESTIONS_PER_LESSON) {
        const auto question = QuestionDrawer::Draw(rule, random);
        if (!question) return Error{"no question satisfies the rule"};
        // Looks for duplicates within this lesson only, so two lessons of a topic may share a
        // question.
        if (std::find(lesson.begin(), lesson.end(), *question) == lesson.end())
            lesson.push_back(*question);
        else if (++repeats == REPEATS_BEFORE_GIVING_UP)
            return Error{"fewer than ten different questions satisfy the rule"};
    }
    return lesson;
}

template <typename Measure>
double Mean(const LessonMaker::Lesson& lesson, Measure measure) {
    double sum = 0.0;
    for (const auto& question : lesson) sum += measure(question);
    return sum / static_cast<double>(lesson.size());
}

// Difficulty may stay level between neighbouring lessons but must not drop. Effort is compared
// only between the first and the last lesson and has to be strictly higher. Needs a non-empty
// Made, which the lesson count check in Make ensures.
std::optional<Error> CheckRising(const LessonMaker::Made& made) {
    const auto& difficulty = made.difficulty;
    for (std::size_t i = 1; i < difficulty.size(); ++i)
        if (difficulty[i] < difficulty[i - 1])
            return Error{"lesson " + std::to_string(i + 1) + " is easier than lesson " + std::to_string(i) +
                         " (" + std::to_string(difficulty[i]) + " after " +
                         std::to_string(difficulty[i - 1]) + ")"};
    if (made.effort.back() <= made.effort.front())
        return Error{"the last lesson is no harder than the first"};
    return std::nullopt;
}

std::string Text(const GameController::Question& question) {
    return std::to_string(question.A) + " " + GameController::OperationToString(question.operation) + " " +
           std::to_string(question.B);
}

// The topic's own skill has to be in `known` already: it is not added here, and a question that
// needs it would be refused as too early.
std::optional<Error> CheckSkills(const CoursePlan::Topic& topic, const std::vector<Skill>& known,
                                 const LessonMaker::Lesson& lesson) {
    for (const auto& question : lesson) {
        if (topic.teaches && !QuestionMeasure::Shows(question, *topic.teaches))
            return Error{Text(question) + " does not show " + QuestionMeasure::Name(*topic.teaches)};
        if (!topic.aDigits.Contains(Utils::GetLength(question.A)) ||
            !topic.bDigits.Contains(Utils::GetLength(question.B)))
            return Error{Text(question) + " has other digit counts than the topic names"};
        for (Skill need : QuestionMeasure::Needs(question))
            if (std::find(known.begin(), known.end(), need) == known.end())
                return Error{Text(question) + " needs " + QuestionMeasure::Name(need) +
                             ", which a later topic introduces"};
    }
    return std::nullopt;
}

}  // namespace

Result<LessonMaker::Made> LessonMaker::Make(const CoursePlan::Topic& topic, const std::vector<Skill>& known,
                                            RandomSource& random) {
    const std::string where = "topic " + topic.id + " \"" + topic.name + "\": ";
    const int count = static_cast<int>(topic.lessons.size());
    if (count < FEWEST_LESSONS || count > MOST_LESSONS)
        return Error{where + std::to_string(count) + " lessons"};
    Made made;
    for (std::size_t i = 0; i < topic.lessons.size(); ++i) {
        auto lesson = MakeLesson(topic.lessons[i], random);
        const std::string which = where + "lesson " + std::to_string(i + 1) + ": ";
        if (!lesson) return Error{which + lesson.ErrorMessage()};
        if (auto fault = CheckSkills(topic, known, *lesson)) return Error{which + fault->message};
        // Both means are taken before the move below, which hands the questions over to `made`.
        made.difficulty.push_back(Mean(*lesson, QuestionMeasure::Difficulty));
        made.effort.push_back(Mean(*lesson, QuestionMeasure::Effort));
        made.lessons.push_back(std::move(lesson).Value());
    }
    if (auto fault = CheckRising(made)) return Error{where + fault->message};
    return made;
}

}  // namespace Orvane
