/*
 * Keeps an answer box's look in step with its digit. recognizeNumber is the value that is marked
 * and shown, while IsEmpty goes by the label's text, so a box can count as 0 and still be empty.
 * UpdateAnswer sets line, correction and picture together, and ResetBox undoes all three and
 * forgets the drawing.
 */
#include "layouts/WriteBox.h"

#include "platform/scene/CloneMap.h"
#include "platform/widgets/Image.h"

#include <nlohmann/json.hpp>

namespace Orvane {

bool WriteBox::IsEmpty() const { return !numberText || numberText->text.empty(); }

void WriteBox::ShowText() { SetText(std::to_string(recognizeNumber)); }

void WriteBox::SetText(const std::string& text) {
    if (numberText) numberText->text = text;
}

void WriteBox::UpdateAnswer(int answerNumber) {
    // An untouched box holds 0, so it is marked right wherever 0 is expected, as in spare leading
    // columns.
    const bool right = answerNumber == recognizeNumber;
    if (wrongLine) wrongLine->SetActive(!right);
    if (answerText) answerText->text = right ? "" : std::to_string(answerNumber);
    SetPicture(right ? normalSprite : wrongSprite);
}

void WriteBox::UpdateSize() {
    const Vector2 size = GetNode().Size();
    // A box of 100 by 150 gets a label of 50 by 75 and a line area of 80 by 120.
    if (answerText) answerText->GetNode().SetSize(size * ANSWER_SIZE);
    if (wrongLine) wrongLine->SetSize(size * WRONG_LINE_SIZE);
}

void WriteBox::ResetBox() {
    if (wrongLine) wrongLine->SetActive(false);
    SetPicture(normalSprite);
    recognizeNumber = 0;
    ForgetHeldDrawing();
    SetText("");
    if (numberText) numberText->GetNode().SetActive(false);
    if (answerText) answerText->text.clear();
}

void WriteBox::SetPicture(const std::string& picture) {
    if (Image* image = GetComponent<Image>()) image->picture = picture;
}

void WriteBox::RemapReferences(const CloneMap& map) {
    NumberBox::RemapReferences(map);
    map.Remap(answerText);
    map.Remap(wrongLine);
}

void WriteBox::Describe(nlohmann::json& state) const {
    NumberBox::Describe(state);
    state["text"] = numberText ? numberText->text : "";
    state["answerText"] = answerText ? answerText->text : "";
    state["wrong"] = wrongLine && wrongLine->ActiveSelf();
}

}  // namespace Orvane
