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
    const bool right = answerNumber == recognizeNumber;
    if (wrongLine) wrongLine->SetActive(!right);
    if (answerText) answerText->text = right ? "" : std::to_string(answerNumber);
    SetPicture(right ? normalSprite : wrongSprite);
    ArrangeDigits(!right);
}

void WriteBox::UpdateSize() {
    if (numberText) digitSize_ = numberText->fontSize;
    ArrangeDigits(false);
}

void WriteBox::ArrangeDigits(bool corrected) {
    const float share = corrected ? CORRECTION_SHARE : 1.0f;
    const auto place = [](Node& node, Vector2 min, Vector2 max) {
        node.anchorMin = min;
        node.anchorMax = max;
        node.pivot = {0.5f, 0.5f};
        node.anchoredPosition = {};
        node.sizeDelta = {};
    };
    const Vector2 childMin{0.0f, 1.0f - share};
    const Vector2 childMax{share, 1.0f};
    if (numberText) {
        place(numberText->GetNode(), childMin, childMax);
        numberText->fontSize = digitSize_ * share;
    }
    if (answerText) {
        place(answerText->GetNode(), {1.0f - share, 0.0f}, {1.0f, share});
        answerText->fontSize = digitSize_ * share;
    }
    if (!wrongLine) return;
    const float inset = (1.0f - WRONG_LINE_SIZE) * 0.5f * share;
    place(*wrongLine, {childMin.x + inset, childMin.y + inset}, {childMax.x - inset, childMax.y - inset});
}

void WriteBox::ResetBox() {
    if (wrongLine) wrongLine->SetActive(false);
    SetPicture(normalSprite);
    recognizeNumber = 0;
    ForgetHeldDrawing();
    SetText("");
    if (numberText) numberText->GetNode().SetActive(false);
    if (answerText) answerText->text.clear();
    ArrangeDigits(false);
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
