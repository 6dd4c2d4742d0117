#pragma once

#include "layouts/Question.h"

namespace Orvane {

class QuestionLayout;

// After an answer was marked wrong: each wrong digit whose drawing read close
// to the digit needed counts as a likely misread (MisreadTally); at a digit's
// second, the child is asked whether the drawing was that digit (MisreadDialog).
class MisreadOffer {
public:
    MisreadOffer() = delete;

    // True when the card was opened.
    static bool AfterWrongAnswer(const QuestionLayout& layout, const Question& question);
};

}  // namespace Orvane
