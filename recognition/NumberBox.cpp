/*
 * Turns finger events into strokes and, at each stroke's end, into a digit on the label.
 * InitBeginDrag opens a stroke, HandleDragMove extends it, and EndStroke or AbandonStroke closes
 * it; stroking_ says whether one is open and strokePointer_ whose it is. EndStroke computes
 * currentData, refreshes the patterns and lets DigitReader judge, then stores the drawing, its
 * scores and the digit. A scheduled clear removes the lines after a pause unless a new stroke
 * cancels it, which is how several strokes add up to one digit.
 */
#include "recognition/NumberBox.h"

#include "platform/core/Transform2D.h"
#include "platform/scene/Sequence.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Tween.h"
#include "platform/widgets/LayoutGroup.h"
#include "recognition/DigitReader.h"
#include "recognition/OwnPatterns.h"
#include "recognition/SecondOpinion.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace Orvane {

void NumberBox::Start() {
    if (Stage* stage = GetStage()) stage->SetTargetFrameRate(FRAME_RATE);
    LoadPatterns();
}

void NumberBox::OnDisable() {
    ignoredPointers_.clear();
    if (!std::exchange(stroking_, false)) return;
    // The tree is being walked: the line cannot go back to the pool now, so
    // it joins the digit's lines and goes with them at the next clear.
    if (currentLine) lineRenderers.push_back(currentLine);
    currentLine.Reset();
}

void NumberBox::LoadPatterns() {
    if (!classifier_) OwnPatterns::CheckPackaged();  // once, when the box starts
    std::shared_ptr<const PatternSet> patterns =
        readsOwnPatterns ? OwnPatterns::ReadingSet() : OwnPatterns::Packaged();
    // This runs at every stroke end, but the classifier is rebuilt only when the pattern set is a
    // different object: a replaced set takes effect at the next reading and an unchanged one costs
    // no rebuild.
    if (!classifier_ || classifier_->Patterns() != patterns) classifier_.emplace(std::move(patterns));
    packagedPatterns_ = static_cast<int>(OwnPatterns::Packaged()->NumberDatas().size());
    secondOpinion_ = SecondOpinion::Packaged();
}

const std::vector<NumberData>& NumberBox::NumberDatas() const {
    // Static, since the function returns a reference that must outlive the call.
    static const std::vector<NumberData> none;
    return classifier_ ? classifier_->NumberDatas() : none;
}

void NumberBox::EnableDrawing(bool enable) {
    drawingEnabled = enable;
    if (!enable && stroking_) AbandonStroke();
}

bool NumberBox::IsOtherPointer(const PointerEventData& event) {
    const auto ignored = std::find(ignoredPointers_.begin(), ignoredPointers_.end(), event.pointerId);
    if (ignored != ignoredPointers_.end()) return true;
    // With no stroke open, any finger not on the ignored list may start one.
    return stroking_ && event.pointerId != strokePointer_;
}

void NumberBox::HandlePress(const PointerEventData& event) {
    if (IsOtherPointer(event)) {
        ignoredPointers_.push_back(event.pointerId);
        return;
    }
    AnimationBoxWhenPointerDown();
    // The stroke starts where the finger went down, so a tap is a stroke of one sample.
    if (drawingEnabled) InitBeginDrag(event);
}

void NumberBox::HandleRelease(const PointerEventData& event) {
    if (IsOtherPointer(event)) {
        std::erase(ignoredPointers_, event.pointerId);
        return;
    }
    IEAnimateBox();
    // A drag ends its stroke at its own end, which follows the release.
    if (stroking_ && !dragged_) {
        if (drawingEnabled) {
            EndStroke();
        } else {
            AbandonStroke();
        }
    }
}

void NumberBox::HandleDragStart(const PointerEventData& event) {
    if (IsOtherPointer(event)) return;
    if (drawingEnabled && !stroking_) {
        // Drawing came on after the press: the stroke still starts where the finger went down.
        PointerEventData start = event;
        start.position = event.pressPosition;
        InitBeginDrag(start);
    }
    dragged_ = true;
}

void NumberBox::InitBeginDrag(const PointerEventData& event) {
    BeginStroke();
    stroking_ = true;
    dragged_ = false;
    strokePointer_ = event.pointerId;
    AddAPosition(event.position);
    if (numberText) numberText->GetNode().SetActive(false);
    // The pending clear would otherwise wipe the earlier strokes in the middle of this one, though
    // they belong to the same digit.
    clearDrawing.Cancel();
}

void NumberBox::HandleDragMove(const PointerEventData& event) {
    if (IsOtherPointer(event)) return;
    if (!drawingEnabled) {
        if (stroking_) AbandonStroke();
        return;
    }
    if (!stroking_) {  // the drag began while drawing was off
        InitBeginDrag(event);
        // InitBeginDrag reset the flag; set again, it leaves the closing of the stroke to the drag
        // end instead of the release.
        dragged_ = true;
        return;
    }
    AddAPosition(event.position);
    ExtendLine();
}

void NumberBox::HandleDragEnd(const PointerEventData& event) {
    // After an abandoned stroke the same finger's drag end may still arrive, and it stops here.
    if (IsOtherPointer(event) || !stroking_) return;
    if (drawingEnabled) {
        EndStroke();
    } else {
        AbandonStroke();
    }
}

void NumberBox::EndStroke() {
    stroking_ = false;
    // Scheduled before the reading is judged, so a drawing that gives no digit is cleared as well.
    IEClearDrawing();
    FinishStroke();
    currentData = DigitFeatures(MinimumDigitSide());
    LoadPatterns();
    const DigitReader::Reading reading = ReadDrawing();
    const int number = reading.digit;
    // No digit leaves the previous recognizeNumber, held drawing and scores untouched, and the
    // label hidden at the stroke's start comes back if it has text.
    if (number == -1) {
        ShowHeldDigit();
        return;
    }
    // Stored before AnimateNumberText, which raises onTextChanged, so a handler already finds the
    // new drawing.
    heldDrawing_ = DigitStrokes();
    heldScores_ = reading.digitScores;
    AnimateNumberText(number);
    recognizeNumber = number;
}

float NumberBox::MinimumDigitSide() const {
    // The parent's frame leaves out the box's own press enlargement.
    const Node& node = GetNode();
    const Transform2D toWorld = node.Parent() ? node.Parent()->LocalToWorld() : Transform2D{};
    // Subtracting the transformed origin removes the parent's translation and leaves its scale and
    // rotation. A world height of 200 at pixel ratio 2 gives 200 * 2 * 0.05 = 20 pixels.
    const float height = (toWorld.Apply({0.0f, node.Size().y}) - toWorld.Apply({0.0f, 0.0f})).Magnitude();
    const Stage* stage = GetStage();
    return height * (stage ? stage->PixelRatio() : 1.0f) * MIN_DIGIT_SHARE;
}

void NumberBox::AbandonStroke() {
    stroking_ = false;
    ReleaseCurrentLine();
    // The digit's earlier strokes still go after the usual pause.
    if (!lineRenderers.empty() || !finalPositions.empty()) IEClearDrawing();
    ShowHeldDigit();
}

void NumberBox::ShowHeldDigit() {
    if (numberText) numberText->GetNode().SetActive(!numberText->text.empty());
}

void NumberBox::IEClearDrawing() {
    // Cancelling first keeps at most one clear pending, so the pause is counted from the latest
    // call.
    clearDrawing.Cancel();
    clearDrawing = Schedule(CLEAR_DELAY, [this] {
        ClearDrawing();
        ClearDigit();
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
    // The wait outlasts the press tween (0.3 s against 0.1 s), so even a quick tap lets the box
    // reach its full size before it shrinks.
    StartSequence(Sequence().Wait(RELEASE_DELAY).Then([this] {
        if (numberText) StartTween(Tween::ColorTo(*numberText, lastTextColor, RELEASE_SECONDS));
        StartTween(Tween::Scale(GetNode(), {1.0f, 1.0f}, RELEASE_SECONDS));
    }));
}

void NumberBox::AnimationBoxWhenPointerDown() {
    // Raised above its neighbours by going last; in a row that still arranges
    // its boxes that would move it to the row's end, so there it only grows.
    const Node* parent = GetNode().Parent();
    const LayoutGroup* row = parent ? parent->GetComponent<LayoutGroup>() : nullptr;
    if (!row || !row->Enabled()) GetNode().SetAsLastSibling();
    StartTween(Tween::Scale(GetNode(), {PRESS_SCALE, PRESS_SCALE}, PRESS_SECONDS));
}

int NumberBox::CheckNumber() const { return ReadDrawing().digit; }

DigitReader::Reading NumberBox::ReadDrawing() const {
    // A default Reading has digit -1, so a box that has not started reads as no digit.
    if (!classifier_) return {};
    return DigitReader(*classifier_, packagedPatterns_, secondOpinion_).Read(currentData, DigitStrokes());
}

float NumberBox::Closeness(int needed) const {
    // Infinity fails MisreadTally::IsClose, so a missing drawing or an out-of-range digit does not
    // pass for a near misread.
    if (!heldScores_ || needed < 0 || needed >= TrajectoryModel::DIGITS || recognizeNumber < 0 ||
        recognizeNumber >= TrajectoryModel::DIGITS)
        return std::numeric_limits<float>::infinity();
    // Scores of 900 for the digit read and 893 for the needed one give 7, below
    // MisreadTally::CLOSE_BOUND.
    return (*heldScores_)[recognizeNumber] - (*heldScores_)[needed];
}

std::vector<NumberBox::Evaluation> NumberBox::GetEvaluations(
    const std::vector<const NumberData*>& numberDatas, const std::vector<int>& deltaXs,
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
