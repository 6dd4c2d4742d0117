#pragma once

#include "platform/core/Vector3.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/IDragHandler.h"
#include "recognition/DigitClassifier.h"
#include "recognition/StrokeBox.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// The tuning bench of the digit box: the same capture, a classifier whose
// weights and candidate count can be changed live, and both ranked passes with
// their durations shown on screen. Every drag draws; strokes more than
// JOIN_SECONDS apart start a new digit at the next stroke.
class NumberBox2 : public Cloneable<NumberBox2, StrokeBox>, public IDragHandler {
public:
    using Evaluation = DigitClassifier::Evaluation;

    static constexpr float JOIN_SECONDS = 0.7f;
    static constexpr size_t LOG_CHARACTERS = 500;
    static constexpr const char* PRESET = "preset";

    // The packaged drawing "preset": {"positions": [{"x":..,"y":..,"z":..}, ...]}.
    struct PresetPositions {
        std::vector<Vector3> positions;
        // None with `error` saying what is wrong.
        static std::optional<PresetPositions> Parse(std::string_view text, std::string& error);
    };

    Ref<Text> numberText2;              // digit of the best pattern of the first pass
    Ref<Text> time1Text, time2Text;     // "Time: " and the seconds of each pass
    Ref<Text> resultText, resultText2;  // the ranked lists, cut to LOG_CHARACTERS
    float lastPointerUpTime = -10.0f;
    float value1 = 0.1f;  // weight per unit of difference in a matched pair
    float value2 = 5.0f;  // penalty per missing or surplus entry of a group
    int32_t value3 = 5;   // candidates kept after the first pass

    bool RefineGroup() const { return refineGroup_; }
    void SetRefineGroup(bool refine) { refineGroup_ = refine; }
    void SetValue1(float value) { value1 = value; }
    void SetValue2(float value) { value2 = value; }
    void SetValue3(int32_t value) { value3 = value; }

    void HandleDragStart(const PointerEventData& event);
    void HandleDragMove(const PointerEventData& event);
    void HandleDragEnd(const PointerEventData& event);

    // Recognises the current drawing again, with the current settings.
    void Recheck();
    // Recognises the packaged drawing "preset"; false, with a log line, when it cannot be read.
    bool ShowResultOfPreset();
    void ShowResult(const std::vector<Vector3>& points);
    int CheckNumber();

    std::vector<Evaluation> GetEvaluations(const std::vector<const NumberData*>& numberDatas,
                                           const std::vector<int>& deltaXs,
                                           const std::vector<int>& deltaYs) const;
    float Eval(const std::vector<Vector2>& _finalX, const std::vector<Vector2>& _finalY, int deltaX,
               int deltaY) const;
    // One line per evaluation: id, two tabs, score; the first LOG_CHARACTERS.
    static std::string GetLogResult(const std::vector<Evaluation>& evaluations);
    // A column group sorted by y, its clusters (gaps over 30) merged
    // into one entry each: the group's x, the cluster's mean y (GroupScore::Refine).
    static std::vector<Vector2> RefineGroupX(const std::vector<Vector2>& group);
    static std::vector<Vector2> RefineGroupY(const std::vector<Vector2>& group);

    float DragThreshold() const override { return 0.0f; }
    void OnBeginDrag(const PointerEventData& event) override { HandleDragStart(event); }
    void OnDrag(const PointerEventData& event) override { HandleDragMove(event); }
    void OnEndDrag(const PointerEventData& event) override { HandleDragEnd(event); }

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Start() override;

private:
    float Now() const;
    std::vector<const NumberData*> Patterns() const;

    std::shared_ptr<const PatternSet> patterns_;
    bool refineGroup_ = false;
};

}  // namespace Orvane
