#include "CurriculumTable.h"

#include "course/Utils.h"

#include <algorithm>

namespace Orvane {
namespace {

using Operation = GameController::Operation;
using Question = GameController::Question;

std::string Counted(const std::string& range, const char* singular, const char* plural) {
    return range + " " + (range == "1" ? singular : plural);
}

std::string Range(int low, int high) {
    return low == high ? std::to_string(low) : std::to_string(low) + "–" + std::to_string(high);
}

template <typename Measure>
std::string RangeOf(const LessonMaker::Lesson& lesson, Measure measure) {
    int low = measure(lesson.front());
    int high = low;
    for (const auto& question : lesson) {
        low = std::min(low, measure(question));
        high = std::max(high, measure(question));
    }
    return Range(low, high);
}

// "3+2 digits, 1–2 carries" and the like: what one lesson asks.
std::string LessonSummary(const LessonMaker::Lesson& lesson) {
    const auto digitsA = RangeOf(lesson, [](const Question& q) { return Utils::GetLength(q.A); });
    const auto digitsB = RangeOf(lesson, [](const Question& q) { return Utils::GetLength(q.B); });
    std::string text = digitsA + " and " + digitsB + " digits, ";
    switch (lesson.front().operation) {
        case Operation::Add:
            return text + Counted(RangeOf(lesson, QuestionMeasure::WrittenCarries), "carry", "carries");
        case Operation::Sub: {
            const auto zeros =
                std::count_if(lesson.begin(), lesson.end(), QuestionMeasure::BorrowsThroughZero);
            return text + Counted(RangeOf(lesson, QuestionMeasure::Borrows), "borrow", "borrows") +
                   (zeros > 0 ? ", " + std::to_string(zeros) + " across 0" : "");
        }
        case Operation::Mul:
            return text + Counted(RangeOf(lesson, QuestionMeasure::Regroupings), "carry", "carries");
        default: {
            const auto left = std::count_if(lesson.begin(), lesson.end(),
                                            [](const Question& q) { return q.remainder > 0; });
            return text + std::to_string(left) + "/10 with a remainder";
        }
    }
}

std::string Drill(const CoursePlan::Topic& topic) {
    std::string text = topic.description;
    if (topic.teaches) text += "; introduces " + QuestionMeasure::Name(*topic.teaches);
    if (topic.lessons.empty()) text += " (practice: ten new questions each time)";
    return text;
}

}  // namespace

std::string CurriculumTable::Text(const std::vector<CoursePlan::Class>& plan,
                                  const std::map<std::string, LessonMaker::Made>& made) {
    std::string text =
        "# The curriculum, topic by topic\n\n"
        "Written by `content_generator` with the topic files, from the questions it wrote: do not edit by "
        "hand.\n"
        "Carries of a sum are those that land in a column holding a digit (the carry out of the highest "
        "column\n"
        "only writes the answer's leading digit); a product's carries include those of adding its working "
        "rows.\n"
        "Each topic introduces at most one skill to its class, every question of the topic shows it, and no\n"
        "question needs a skill that a later topic of its class introduces.\n\n"
        "| id | class / group | topic | what its lessons drill | per lesson: digits of A and B, regroupings "
        "|\n"
        "|---|---|---|---|---|\n";
    for (const auto& each : plan)
        for (const auto& group : each.groups)
            for (const auto& topic : group.topics) {
                std::string lessons;
                if (const auto found = made.find(topic.id); found != made.end())
                    for (std::size_t i = 0; i < found->second.lessons.size(); ++i)
                        lessons += (i > 0 ? "<br>" : "") + std::to_string(i + 1) + ": " +
                                   LessonSummary(found->second.lessons[i]);
                text += "| " + topic.id + " | " + each.name + " / " + group.name + " | " + topic.name +
                        " | " + Drill(topic) + " | " + lessons + " |\n";
            }
    return text;
}

}  // namespace Orvane
