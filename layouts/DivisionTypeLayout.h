#pragma once

#include "layouts/TypeLayout.h"
#include "platform/scene/Cloneable.h"

namespace Orvane {

// A long division with the dividend on the left and the divisor on the right:
// the dividend heads a left column of working rows (the successive products
// and differences) and the remainder boxes; the quotient boxes stand under the
// divisor. The learner writes the quotient and the remainder; the working
// boxes are never read.
//
// Its rectangle arranges side by side: the left column (children[0]: row A,
// the working rows, remainderRow) and the right column (children[1]: row B
// over the quotient row).
class DivisionTypeLayout : public Cloneable<DivisionTypeLayout, TypeLayout> {
public:
    // The working rows' width counts this gap between cells, whatever `spacing` is.
    static constexpr float ROW_GAP = 20.0f;

    Ref<const Node> rowTemplate;
    Ref<const Node> emptyTemplate;  // not used by the division layouts
    Ref<const Node> draftBoxTemplate;
    Ref<Node> remainderRow;
    std::vector<Ref<Node>> rows;  // top to bottom
    int right = 0;
    int left = 0;
    int numDraftRow = 0;
    std::vector<Ref<WriteBox>> remainderBoxes;  // units first

    void SetUpLayout(const Question& ques) override;
    void SpawnBoxes(const Question& ques) override;
    void DestroyBoxes() override;
    void EnableDrawing(bool enable) override;
    void DisableGroupLayout() override;
    void UpdateAnswer(const Question& ques) override;
    bool CheckAnswer(const Question& ques) override;
    void ShowTextNumberBoxes() override;

    const std::vector<Ref<WriteBox>>& RemainderBoxes() const override { return remainderBoxes; }
    void RemapReferences(const CloneMap& map) override;

protected:
    std::string AnswerName() const override { return "Quotient"; }
    // The working rows of `cells` boxes each go into `column`, above the
    // remainder row; then the remainder boxes and the quotient boxes.
    void SpawnDivisionBoxes(const Question& ques, Node& column, int cells);
    // The grid of a division whose `left` and `right` are set: `extraRows`
    // rows of the column stand above the dividend's.
    void SetDivisionGrid(const Question& ques, int extraRows);
    // The height of a column of the figure.
    float ColumnHeight() const;
    // The remainder row arranges its boxes again, `columns` wide.
    void SizeRemainderRow(int columns);
};

}  // namespace Orvane
