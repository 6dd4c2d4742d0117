#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Text.h"
#include "recognition/NumberBox.h"

#include <string>

namespace Orvane {

// An answer box of a column layout: a digit box that the layout reads and
// checks, and that marks itself and shows the correct digit after a wrong answer.
class WriteBox : public Cloneable<WriteBox, NumberBox> {
public:
    static constexpr float WRONG_LINE_SIZE = 0.8f;  // of the box, each side
    // A wrong box shows the child's digit struck through in its upper left and
    // the correct one as large in its lower right: each takes this share of
    // the box's width and height, and this share of the digit's size.
    static constexpr float CORRECTION_SHARE = 0.62f;

    Ref<Text> answerText;  // the correct digit, shown after a wrong answer
    Ref<Node> wrongLine;   // strikes the digit through when it is wrong
    std::string normalSprite;
    std::string wrongSprite;

    // True while no digit has been written into numberText.
    bool IsEmpty() const;
    // numberText shows recognizeNumber (an untouched box: "0"); its visibility stays.
    void ShowText();
    void SetText(const std::string& text);
    // Marks the box against the expected digit; an untouched box counts as 0.
    void UpdateAnswer(int answerNumber);
    // Sizes the inner parts to the box, whose digit size is then the one it keeps.
    void UpdateSize();
    // Back to the untouched look, with the digit label hidden again.
    void ResetBox();

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

private:
    void SetPicture(const std::string& picture);
    // Where the child's digit, its strike and the correct digit stand: split for a correction, or whole.
    void ArrangeDigits(bool corrected);

    float digitSize_ = 0.0f;
};

}  // namespace Orvane
