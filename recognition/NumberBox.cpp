#include "recognition/NumberBox.h"

#include "platform/Sequence.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "recognition/PackagedPatterns.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace Orvane {

void NumberBox::Start() {
    if (Stage* stage = GetStage()) stage->SetTargetFrameRate(FRAME_RATE);
    LoadPatterns();
}

void NumberBox::LoadPatterns() {
    if (!classifier_) classifier_.emplace(PackagedPatterns::Shared());
}

const std::vector<NumberData>& NumberBox::NumberDatas() const {
    static const std::vector<NumberData> none;
    return classifier_ ? classifier_->NumberDatas() : none;
}

void NumberBox::HandlePress(const PointerEventData&) { AnimationBoxWhenPointerDown(); }

void NumberBox::HandleRelease(const PointerEventData&) { IEAnimateBox(); }

void NumberBox::HandleDragStart(const PointerEventData& event) {
    if (!drawingEnabled) return;
    // The drag is reported at the first move; the stroke starts at the press.
    PointerEventData start = event;
    start.position = event.pressPosition;
    InitBeginDrag(start);
}

void NumberBox::InitBeginDrag(const PointerEventData& event) {
    BeginStroke();
    stroking_ = true;
    AddAPosition(event.position);
    if (numberText) numberText->GetNode().SetActive(false);
    clearDrawing.Cancel();
}

void NumberBox::HandleDragMove(const PointerEventData& event) {
    if (!drawingEnabled) return;
    if (!stroking_) {  // the drag began while drawing was off
        InitBeginDrag(event);
        return;
    }
    AddAPosition(event.position);
    ExtendLine();
}

void NumberBox::HandleDragEnd(const PointerEventData&) {
    // A drag that began while drawing was off and got no move since has no
    // stroke of its own: finishing it would take the last stroke's line twice.
    const bool finishing = std::exchange(stroking_, false);
    if (!drawingEnabled || !finishing) return;
    IEClearDrawing();
    FinishStroke();
    currentData = DigitFeatures();
    LoadPatterns();
    const int number = CheckNumber();
    if (number == -1) {
        if (numberText) numberText->GetNode().SetActive(false);
        return;
    }
    AnimateNumberText(number);
    recognizeNumber = number;
}

void NumberBox::IEClearDrawing() {
    clearDrawing.Cancel();
    clearDrawing = Schedule(CLEAR_DELAY, [this] {
        ClearDrawing();
        finalPositions.clear();
    });
}

void NumberBox::AnimateNumberText(int number) {
    if (numberText) {
        numberText->GetNode().SetActive(true);
        numberText->text = std::to_string(number);
        numberText->color = firstTextColor;
        StartTween(Tween::ColorTo(*numberText, secondTextColor, SECOND_COLOR_SECONDS));
    }
    if (onTextChanged) onTextChanged();
}

void NumberBox::IEAnimateBox() {
    StartSequence(Sequence().Wait(RELEASE_DELAY).Then([this] {
        if (numberText) StartTween(Tween::ColorTo(*numberText, lastTextColor, RELEASE_SECONDS));
        StartTween(Tween::Scale(GetNode(), {1.0f, 1.0f}, RELEASE_SECONDS));
    }));
}

void NumberBox::AnimationBoxWhenPointerDown() {
    GetNode().SetAsLastSibling();
    StartTween(Tween::Scale(GetNode(), {PRESS_SCALE, PRESS_SCALE}, PRESS_SECONDS));
}

int NumberBox::CheckNumber() const { return classifier_ ? classifier_->CheckNumber(currentData) : -1; }

std::vector<NumberBox::Evaluation> NumberBox::GetEvaluations(const std::vector<const NumberData*>& numberDatas,
                                                             const std::vector<int>& deltaXs,
                                                             const std::vector<int>& deltaYs) const {
    if (!currentData) return {};
    return DigitClassifier::GetEvaluations(*currentData, numberDatas, deltaXs, deltaYs);
}

float NumberBox::Eval(const std::vector<Vector2>& _finalX, const std::vector<Vector2>& _finalY, int deltaX,
                      int deltaY) const {
    if (!currentData) return 0.0f;
    return DigitClassifier::Eval(*currentData, _finalX, _finalY, deltaX, deltaY);
}

std::vector<Vector2> NumberBox::GetPositionWithX(float x, const std::vector<Vector2>& _finalX) {
    return DigitClassifier::GetPositionWithX(x, _finalX);
}

std::vector<Vector2> NumberBox::GetPositionWithY(float y, const std::vector<Vector2>& _finalY) {
    return DigitClassifier::GetPositionWithY(y, _finalY);
}

void NumberBox::Describe(nlohmann::json& state) const {
    StrokeBox::Describe(state);
    state["recognizeNumber"] = recognizeNumber;
    state["drawingEnabled"] = drawingEnabled;
}

}  // namespace Orvane
