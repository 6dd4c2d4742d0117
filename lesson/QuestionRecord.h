#pragma once

#include "layouts/Question.h"
#include "layouts/TypeLayout.h"
#include "platform/services/PracticeHistory.h"

#include <string>
#include <vector>

namespace Orvane {

// What the practice history keeps of a question once it is checked.
class QuestionRecord {
public:
    QuestionRecord() = delete;

    // "add", "sub", "mul" or "div".
    static std::string OperationName(Operation operation);
    // `wrong`: the answer's boxes that read another digit (TypeLayout::WrongDigits);
    // a box left empty was not read, so it is no misread.
    static PracticeQuestion Of(const Question& question, bool right, double seconds, int rewrites,
                               const std::vector<TypeLayout::WrongDigit>& wrong);
};

}  // namespace Orvane
