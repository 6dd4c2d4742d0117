#pragma once

#include "CoursePlan.h"
#include "platform/core/Result.h"

#include <vector>

namespace Orvane {

class RandomSource;

// The questions of an ordinary topic, lesson by lesson, with the measured
// difficulty that must rise across the lessons.
class LessonMaker {
public:
    static constexpr int QUESTIONS_PER_LESSON = 10;
    static constexpr int FEWEST_LESSONS = 5;
    static constexpr int MOST_LESSONS = 8;

    using Lesson = std::vector<GameController::Question>;
    struct Made {
        std::vector<Lesson> lessons;
        std::vector<double> difficulty;  // mean per lesson
        std::vector<double> effort;      // mean per lesson
    };

    // Ten different questions per lesson. An error when a rule cannot be met,
    // when the lesson count is out of range, when the mean difficulty falls
    // from one lesson to the next or the mean effort does not rise from the
    // first to the last,
    // when a question does not show the skill or the digit counts the topic
    // names, or when it needs a skill its class has not introduced (`known`:
    // those of the topics before, and the topic's own).
    static Result<Made> Make(const CoursePlan::Topic& topic, const std::vector<Skill>& known,
                             RandomSource& random);
};

}  // namespace Orvane
