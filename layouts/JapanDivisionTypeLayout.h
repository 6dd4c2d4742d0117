#pragma once

#include "layouts/DivisionTypeLayout.h"
#include "platform/scene/Cloneable.h"

namespace Orvane {

// A long division in the bracket form: the divisor left of the dividend, the
// quotient above the dividend's last digits, the working rows under the
// dividend and the remainder at the bottom. It reads and checks exactly as
// the long division does; only the picture differs.
//
// Its rectangle arranges side by side: the left column (children[0]:
// emptyRow over row B) and the right column (children[1]: the quotient row,
// row A, the working rows, remainderRow).
class JapanDivisionTypeLayout : public Cloneable<JapanDivisionTypeLayout, DivisionTypeLayout> {
public:
    // A blank row over the divisor, so that it lines up with the dividend.
    Ref<Node> emptyRow;

    void SetUpLayout(const Question& ques) override;
    void SpawnBoxes(const Question& ques) override;

    void RemapReferences(const CloneMap& map) override;
};

}  // namespace Orvane
