#pragma once

#include "layouts/Question.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

class Group;

// The lesson controller: the question model and the operations that fill a
// lesson with questions, time them and work out their answers.
class GameController {
public:
    // The question model lives with the layouts, which sit below the lesson and draw it.
    using Operation = Orvane::Operation;
    using Question = Orvane::Question;

    // "+", "-" and "×" map to their operations; every other text is division.
    static Operation ParseOperation(std::string_view op);
    // The one-character sign; anything but Add, Sub and Mul gives "÷".
    static std::string OperationToString(Operation op) { return Orvane::OperationToString(op); }
    // A + B, A − B, A × B or A ÷ B truncated toward zero. The result wraps to
    // 32 bits; a division by 0 is logged and answers 0.
    static int GetAnswer(int A, int B, Operation op);
    // A question with its answer and, for a division, its remainder.
    static Question MakeQuestion(int A, int B, Operation op);

    // The questions of the current lesson of the topic, or of a generated
    // practice set when the id contains "x". An empty list means the lesson
    // was rejected (the reason is logged); the caller goes back home.
    static std::vector<Question> LoadLesson(const std::string& topicId);
    // Ten generated questions for a practice id such as "+xx" or "÷x"; empty
    // (and logged) for an id that names no size class.
    static std::vector<Question> RandomQuestions(const std::string& id);
    // Seconds allowed for the question; drives the countdown and the score.
    static int CalculateTotalTime(const Question& ques);
    // A topic is open when it is its group's first, or when the learner passed
    // the first lesson of the topic before it in the same group.
    static bool IsUnlockedTopic(const Group& gr, const std::string& topicId);
};

}  // namespace Orvane
