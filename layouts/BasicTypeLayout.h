#pragma once

#include "layouts/TypeLayout.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Text.h"

namespace Orvane {

// A plain column sum: the first operand over the second with the sign to
// their left, a rule, and one row of answer boxes. Serves additions,
// subtractions, products by one digit and small exact divisions.
//
// Its rectangle arranges, top to bottom: the operand block (children[0]: the
// sign beside a column of row A over row B), the rule (children[1]) and the
// answer row.
class BasicTypeLayout : public Cloneable<BasicTypeLayout, TypeLayout> {
public:
    static constexpr float SPACING = 20.0f;

    Ref<Text> operationText;
    int lineH = 15;

    void SetUpLayout(const Question& ques) override;
    void SpawnBoxes(const Question& ques) override;

    void RemapReferences(const CloneMap& map) override;
};

}  // namespace Orvane
