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
    static constexpr float ANSWER_SIZE = 0.5f;  // of the box, each side
    static constexpr float WRONG_LINE_SIZE = 0.8f;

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
    void UpdateSize();
    // Back to the untouched look, with the digit label hidden again.
    void ResetBox();

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

private:
    void SetPicture(const std::string& picture);
};

}  // namespace Orvane
