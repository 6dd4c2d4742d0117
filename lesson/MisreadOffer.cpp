#include "lesson/MisreadOffer.h"

#include "layouts/QuestionLayout.h"
#include "lesson/MisreadDialog.h"
#include "recognition/MisreadTally.h"

namespace Orvane {

bool MisreadOffer::AfterWrongAnswer(const QuestionLayout& layout, const Question& question) {
    for (const TypeLayout::WrongDigit& wrong : layout.WrongDigits(question)) {
        if (!wrong.box || !MisreadTally::IsClose(wrong.box->Closeness(wrong.needed))) continue;
        if (!MisreadTally::Count(wrong.needed)) continue;
        // One card per answer; a further misread of it counts towards the next.
        MisreadDialog::Offer(wrong.needed, wrong.box->HeldDrawing());
        return true;
    }
    return false;
}

}  // namespace Orvane
