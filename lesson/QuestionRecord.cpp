/*
 * Condenses a checked question into a practice history record: the operation as a word, both
 * operands, the outcome, the time, the rewrites and the misread digits.
 */
#include "lesson/QuestionRecord.h"

#include "layouts/WriteBox.h"

namespace Orvane {

std::string QuestionRecord::OperationName(Operation operation) {
    switch (operation) {
        case Operation::Add: return "add";
        case Operation::Sub: return "sub";
        case Operation::Mul: return "mul";
        // Division shares the default, so every value yields a name.
        default: return "div";
    }
}

PracticeQuestion QuestionRecord::Of(const Question& question, bool right, double seconds, int rewrites,
                                    const std::vector<TypeLayout::WrongDigit>& wrong) {
    PracticeQuestion record{OperationName(question.operation),
                            {question.A, question.B},
                            right,
                            static_cast<float>(seconds),
                            rewrites,
                            {}};
    // Each misread is stored as the digit needed, then the digit read: a 7 read as 1 becomes (7,
    // 1).
    for (const TypeLayout::WrongDigit& digit : wrong)
        if (digit.box && !digit.box->IsEmpty()) record.misreads.emplace_back(digit.needed, digit.read);
    return record;
}

}  // namespace Orvane
