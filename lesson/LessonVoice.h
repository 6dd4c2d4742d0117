#pragma once

#include "layouts/Question.h"

#include <string>

namespace Orvane {

// What the lesson says aloud: how to answer, at the first questions of a
// lesson, and the right sum after a wrong answer. Numbers stay digits: the
// voice reads them in its own language ("12" is "twelve", "zwölf").
class LessonVoice {
public:
    // The questions of a lesson that start with the instruction.
    static constexpr int INSTRUCTED_QUESTIONS = 2;

    static std::string Instruction();
    // "7 plus 5 is 12"; a division with a remainder names it.
    static std::string Correction(const Question& question);
};

}  // namespace Orvane
