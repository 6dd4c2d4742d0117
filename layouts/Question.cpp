/*
 * Gives the sign a question is written with; × and ÷ are several bytes in UTF-8.
 */
#include "layouts/Question.h"

namespace Orvane {

std::string OperationToString(Operation op) {
    switch (op) {
        case Operation::Add: return "+";
        case Operation::Sub: return "-";
        case Operation::Mul: return "×";
        default: return "÷";
    }
}

}  // namespace Orvane
