/*
 * Gets a lesson's questions and works out answers, remainders and time allowances. LoadLesson
 * sends practice ids to the generator and other ids to the loader. Answers are computed in 64 bits
 * by GetExactAnswer, which GetAnswer narrows and MakeQuestion stores.
 */
#include "lesson/GameController.h"

#include "course/Topic.h"
#include "course/Utils.h"
#include "lesson/LessonLoader.h"
#include "lesson/PracticeGenerator.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

#include <cstdint>

namespace Orvane {

// Signs are compared as whole strings because "×" takes more than one byte in UTF-8.
GameController::Operation GameController::ParseOperation(std::string_view op) {
    if (op == "+") return Operation::Add;
    if (op == "-") return Operation::Sub;
    if (op == "×") return Operation::Mul;
    return Operation::Div;
}

int GameController::GetAnswer(int A, int B, Operation op) {
    if (op == Operation::Div && B == 0) Log("GetAnswer: " + std::to_string(A) + " divided by 0; answering 0");
    // The cast keeps the low 32 bits: 65536 × 65536 answers 0.
    return static_cast<int>(GetExactAnswer(A, B, op));
}

std::int64_t GameController::GetExactAnswer(int A, int B, Operation op) {
    // 64-bit operands: no 32-bit result (nor INT_MIN ÷ −1) can overflow them.
    const std::int64_t a = A;
    const std::int64_t b = B;
    switch (op) {
        case Operation::Add: return a + b;
        case Operation::Sub: return a - b;
        case Operation::Mul: return a * b;
        default: return B == 0 ? 0 : a / b;
    }
}

GameController::Question GameController::MakeQuestion(int A, int B, Operation op) {
    Question question{A, B, op, GetAnswer(A, B, op), 0};
    if (op != Operation::Add && op != Operation::Sub && op != Operation::Mul) {
        // 17 ÷ 5 answers 3 and leaves 2; -17 ÷ 5 answers -3 and leaves -2. Dividing by 0 leaves A
        // itself. The product is taken in 64 bits because it may not fit 32.
        const std::int64_t left = std::int64_t{A} - std::int64_t{B} * question.answer;
        question.remainder = static_cast<int>(left);
    }
    return question;
}

std::vector<GameController::Question> GameController::LoadLesson(const std::string& topicId) {
    if (Topic::IsPracticeId(topicId)) return RandomQuestions(topicId);
    return LessonLoader::Load(topicId, Utils::GetCurrentLessonInTopic(topicId));
}

std::vector<GameController::Question> GameController::RandomQuestions(const std::string& id) {
    return PracticeGenerator::Generate(id, Services::Random());
}

// An answer of length 3 gives an addition 5 × 3 + 5 = 20 seconds. Multiplication and division grow
// with the product of two lengths: factors of lengths 2 and 1 give 6 × 2 × 1 + 8 = 20.
int GameController::CalculateTotalTime(const Question& ques) {
    switch (ques.operation) {
        case Operation::Add: return 5 * Utils::GetLength(ques.answer) + 5;
        case Operation::Sub: return 6 * Utils::GetLength(ques.A) + 7;
        case Operation::Mul: return 6 * Utils::GetLength(ques.A) * Utils::GetLength(ques.B) + 8;
        default: return 8 * Utils::GetLength(ques.B) * Utils::GetLength(ques.answer) + 10;
    }
}

}  // namespace Orvane
