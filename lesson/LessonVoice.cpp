/*
 * Builds the lesson's spoken sentences. Each sentence is translated whole with its placeholders
 * still in it, and only then are the numbers filled in, so a translation can place them where its
 * grammar wants them.
 */
#include "lesson/LessonVoice.h"

#include "platform/services/Translation.h"

namespace Orvane {

std::string LessonVoice::Instruction() {
    return Tr("Write the answer in the glowing box, then press Check.");
}

std::string LessonVoice::Correction(const Question& question) {
    const std::string a = std::to_string(question.A);
    const std::string b = std::to_string(question.B);
    const std::string answer = std::to_string(question.answer);
    switch (question.operation) {
        case Operation::Add: return Format(Tr("{0} plus {1} is {2}."), {a, b, answer});
        case Operation::Sub: return Format(Tr("{0} minus {1} is {2}."), {a, b, answer});
        case Operation::Mul: return Format(Tr("{0} times {1} is {2}."), {a, b, answer});
        // Division leaves the switch because its sentence depends on the remainder: 12 by 4 "is
        // 3", 13 by 4 "is 3, remainder 1".
        case Operation::Div: break;
    }
    if (question.remainder == 0) return Format(Tr("{0} divided by {1} is {2}."), {a, b, answer});
    return Format(Tr("{0} divided by {1} is {2}, remainder {3}."),
                  {a, b, answer, std::to_string(question.remainder)});
}

}  // namespace Orvane
