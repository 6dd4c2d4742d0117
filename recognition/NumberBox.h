#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/IDragHandler.h"
#include "platform/scene/IPointerHandler.h"
#include "platform/scene/RoutineHandle.h"
#include "recognition/DigitClassifier.h"
#include "recognition/DigitReader.h"
#include "recognition/StrokeBox.h"
#include "recognition/TrajectoryModel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Orvane {

// The handwriting digit box: records each stroke, draws it, and at every stroke
// end recognises all strokes of the digit so far and shows the digit. Strokes
// less than CLEAR_DELAY apart belong to one digit; CLEAR_DELAY after the last
// one the lines go and the next stroke starts a new digit.
class NumberBox : public Cloneable<NumberBox, StrokeBox>, public IPointerHandler, public IDragHandler {
public:
    using Evaluation = DigitClassifier::Evaluation;

    static constexpr float CLEAR_DELAY = 0.7f;
    static constexpr float PRESS_SCALE = 1.25f;
    static constexpr float PRESS_SECONDS = 0.1f;
    static constexpr float RELEASE_DELAY = 0.3f;
    static constexpr float RELEASE_SECONDS = 0.1f;
    static constexpr float SECOND_COLOR_SECONDS = 0.3f;
    static constexpr float LAST_COLOR_SECONDS = 0.1f;
    static constexpr int FRAME_RATE = 60;
    // A drawing whose larger side is under this share of the box's height is
    // no digit (a tap, a dot, a slip). Writers of the handwriting data filled at
    // least 10.6 % of their writing area with a digit (1 % of digits under 18 %);
    // half of the smallest keeps every such digit and rejects a dot.
    static constexpr float MIN_DIGIT_SHARE = 0.05f;

    Color firstTextColor{0.0f, 0.0f, 0.0f, 1.0f};
    Color secondTextColor{0.0f, 0.0f, 0.0f, 1.0f};
    Color lastTextColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Raised after numberText shows a new digit and before recognizeNumber
    // takes it, so a handler still sees the previous digit there.
    std::function<void()> onTextChanged;
    RoutineHandle clearDrawing;
    bool drawingEnabled = false;
    int32_t recognizeNumber = 0;
    // Whether the box reads with the learner's own patterns after the packaged
    // ones (OwnPatterns), as every box of a lesson does, or with the packaged
    // ones alone (the teaching screen shows what those make of a drawing).
    bool readsOwnPatterns = true;

    // The strokes that gave recognizeNumber (empty before any digit, or once
    // forgotten): what a right answer teaches, and what a teaching box keeps.
    const std::vector<std::vector<Vector3>>& HeldDrawing() const { return heldDrawing_; }
    void ForgetHeldDrawing() {
        heldDrawing_.clear();
        heldScores_.reset();
    }
    // How near the held drawing came to reading as `needed` instead of
    // recognizeNumber: the best first-pass score of the digit read less that of
    // `needed` (0 or below: as near as can be). Infinite without a held drawing.
    float Closeness(int needed) const;

    // The patterns the box reads with, in load order (empty until the box starts).
    const std::vector<NumberData>& NumberDatas() const;

    // Switching drawing off ends a stroke under way unread; its line goes back to the pool.
    void EnableDrawing(bool enable);

    void HandlePress(const PointerEventData& event);
    void HandleRelease(const PointerEventData& event);
    void HandleDragStart(const PointerEventData& event);
    void HandleDragMove(const PointerEventData& event);
    void HandleDragEnd(const PointerEventData& event);
    void InitBeginDrag(const PointerEventData& event);

    void IEClearDrawing();
    void AnimateNumberText(int number);
    void IEAnimateBox();
    void AnimationBoxWhenPointerDown();

    // The digit of the drawing: the classifier_ over the shared patterns with
    // the packaged second opinion beside it (DigitReader).
    int CheckNumber() const;
    DigitReader::Reading ReadDrawing() const;
    std::vector<Evaluation> GetEvaluations(const std::vector<const NumberData*>& numberDatas,
                                           const std::vector<int>& deltaXs,
                                           const std::vector<int>& deltaYs) const;
    float Eval(const std::vector<Vector2>& _finalX, const std::vector<Vector2>& _finalY, int deltaX,
               int deltaY) const;
    static std::vector<Vector2> GetPositionWithX(float x, const std::vector<Vector2>& _finalX);
    static std::vector<Vector2> GetPositionWithY(float y, const std::vector<Vector2>& _finalY);

    // Every sample counts, from where the finger went down.
    float DragThreshold() const override { return 0.0f; }
    void OnPointerDown(const PointerEventData& event) override { HandlePress(event); }
    void OnPointerUp(const PointerEventData& event) override { HandleRelease(event); }
    void OnBeginDrag(const PointerEventData& event) override { HandleDragStart(event); }
    void OnDrag(const PointerEventData& event) override { HandleDragMove(event); }
    void OnEndDrag(const PointerEventData& event) override { HandleDragEnd(event); }

    void Describe(nlohmann::json& state) const override;

protected:
    void Start() override;
    // A box put away forgets its fingers: their lifts will not reach it.
    void OnDisable() override;

private:
    void LoadPatterns();
    // Whether the event comes from a finger other than the one drawing, or
    // from one that touched down while another was drawing: such fingers are
    // ignored until they lift, so a palm neither breaks a stroke nor starts one.
    bool IsOtherPointer(const PointerEventData& event);
    // Recognises the strokes of the digit so far, the finished one included.
    void EndStroke();
    // Drops the stroke under way unread, when drawing is switched off during it.
    void AbandonStroke();
    // The digit label shows exactly what the box holds: the last digit read, or nothing.
    void ShowHeldDigit();
    // MIN_DIGIT_SHARE of the box's unpressed height, in the device pixels its strokes are in.
    float MinimumDigitSide() const;

    std::optional<DigitClassifier> classifier_;
    int packagedPatterns_ = 0;  // how many of the classifier's patterns come first from the package
    const TrajectoryModel* secondOpinion_ = nullptr;
    std::vector<std::vector<Vector3>> heldDrawing_;
    // Each digit's best score for the held drawing, as it was read.
    std::optional<std::array<float, TrajectoryModel::DIGITS>> heldScores_;
    bool stroking_ = false;  // a stroke began and has not ended
    bool dragged_ = false;   // the stroke's pointer has moved, so its drag end closes the stroke
    int strokePointer_ = 0;
    std::vector<int> ignoredPointers_;
};

}  // namespace Orvane
