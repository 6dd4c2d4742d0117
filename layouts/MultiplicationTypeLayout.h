#pragma once

#include "layouts/TypeLayout.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Text.h"

namespace Orvane {

// A long multiplication: multiplicand over multiplier with the sign to their
// left, a rule, one working row per digit of the multiplier (each shifted one
// column further left), and the product's row of answer boxes. The working
// boxes read handwriting but are never read back or checked.
//
// Its rectangle arranges, top to bottom: the operand block (children[0]), the
// rule (children[1]), the block of working rows (children[2]) and the answer row.
class MultiplicationTypeLayout : public Cloneable<MultiplicationTypeLayout, TypeLayout> {
public:
    Ref<const Node> rowTemplate;
    Ref<const Node> emptyTemplate;
    Ref<const Node> draftBoxTemplate;
    Ref<Text> operationText;
    std::vector<Ref<Node>> rows;             // top to bottom
    static constexpr float TALL_ROW = 1.5f;  // the operands' and the product's rows, in working rows
    int lineH = 30;
    int numDraftRow = 0;
    float tallRow = TALL_ROW;  // as laid out: TALL_ROW, or 1 where tall rows outgrow the rectangle

    void SetUpLayout(const Question& ques) override;
    void SpawnBoxes(const Question& ques) override;
    void DestroyBoxes() override;
    void DisableGroupLayout() override;
    // Each partial product from its units, shifted a column a row; then the product.
    std::vector<std::string> WritingOrder(const Question& ques) const override;

    void RemapReferences(const CloneMap& map) override;
};

}  // namespace Orvane
