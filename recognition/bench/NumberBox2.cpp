/*
 * Captures a digit by drags, scores it in two passes and shows the outcome. The drag handlers
 * collect strokes into finalPositions; ShowResult turns these into currentData, which CheckNumber
 * and Eval read, so it must run before them. The first pass ranks all patterns unshifted, and the
 * second tries shifts on the best few and decides the digit. Recheck and the preset enter the same
 * path at ShowResult.
 */
#include "recognition/bench/NumberBox2.h"

#include "platform/core/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Stage.h"
#include "platform/services/ResourceReader.h"
#include "platform/services/Services.h"
#include "recognition/NumberDetectionUtils.h"
#include "recognition/PackagedPatterns.h"
#include "recognition/bench/GroupScore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace Orvane {
namespace {

std::string Seconds(double seconds) {
    std::ostringstream text;
    text << "Time: " << seconds;
    return text.str();
}

}  // namespace

std::optional<NumberBox2::PresetPositions> NumberBox2::PresetPositions::Parse(std::string_view text,
                                                                              std::string& error) {
    // With exceptions switched off, malformed text yields a discarded value, which the next test
    // turns into an error message.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("positions") ||
        !json["positions"].is_array()) {
        error = "expected an object with an array \"positions\"";
        return std::nullopt;
    }
    // Screen positions: finite and within the recogniser's coordinate bound; "z" is optional.
    const auto coordinate = [](const nlohmann::json& point, const char* key, bool optional) {
        if (!point.contains(key)) return optional;
        const nlohmann::json& value = point[key];
        // The type test must come first, because get<double> throws on a value that is not a
        // number.
        return value.is_number() && std::fabs(value.get<double>()) <= NumberDetection::Utils::MAX_COORDINATE;
    };
    PresetPositions preset;
    for (const nlohmann::json& point : json["positions"]) {
        if (!point.is_object() || !coordinate(point, "x", false) || !coordinate(point, "y", false) ||
            !coordinate(point, "z", true)) {
            // Earlier entries were all accepted, so the size is the zero-based index of the bad
            // one: a fault in the third entry reports position 2.
            error = "position " + std::to_string(preset.positions.size()) +
                    " needs numbers \"x\" and \"y\" (and an optional \"z\") within " +
                    std::to_string(static_cast<int>(NumberDetection::Utils::MAX_COORDINATE));
            return std::nullopt;
        }
        preset.positions.emplace_back(point["x"].get<float>(), point["y"].get<float>(),
                                      point.value("z", 0.0f));
    }
    return preset;
}

// Holding the shared set keeps the bare pattern pointers used by the passes valid. Until this has
// run, Patterns() is empty and CheckNumber returns -1 for any drawing.
void NumberBox2::Start() { patterns_ = PackagedPatterns::Shared(); }

float NumberBox2::Now() const {
    const Stage* stage = GetStage();
    return stage ? static_cast<float>(stage->Clock().Time()) : 0.0f;
}

void NumberBox2::HandleDragStart(const PointerEventData& event) {
    // The pause runs from the end of the last drag: after an end at 3.0 s, a start at 3.5 s
    // continues the digit and one at 3.8 s clears it. The initial -10 makes the first drag start
    // afresh.
    if (Now() - lastPointerUpTime > JOIN_SECONDS) {
        ClearDigit();
        ClearDrawing();
    }
    BeginStroke();
    AddAPosition(event.pressPosition);  // the drag is reported at the first move
    if (numberText) numberText->GetNode().SetActive(false);
}

void NumberBox2::HandleDragMove(const PointerEventData& event) {
    AddAPosition(event.position);
    ExtendLine();
}

void NumberBox2::HandleDragEnd(const PointerEventData&) {
    lastPointerUpTime = Now();
    FinishStroke();
    ShowResult(finalPositions);
}

void NumberBox2::Recheck() { ShowResult(finalPositions); }

bool NumberBox2::ShowResultOfPreset() {
    Result<std::string> text = Services::Resources().ReadText(PRESET);
    std::string error = text ? "" : text.ErrorMessage();
    // A failed read skips Parse and keeps the reader's message in error; otherwise Parse fills it
    // in on failure.
    std::optional<PresetPositions> preset = text ? PresetPositions::Parse(*text, error) : std::nullopt;
    if (!preset) {
        Log(std::string("NumberBox2: ") + PRESET + ": " + error);
        return false;
    }
    // Replaces the current drawing, so a later Recheck scores the preset again. On failure the
    // drawing is left untouched.
    finalPositions = preset->positions;
    ShowResult(finalPositions);
    return true;
}

void NumberBox2::ShowResult(const std::vector<Vector3>& points) {
    std::vector<Vector3> copy = points;
    currentData = NumberDetection::Utils::GetNumberData(copy, 0);
    const int number = CheckNumber();
    if (!numberText) return;
    // On -1 the text object is hidden but keeps its former digit; Describe therefore tests whether
    // it is active.
    numberText->GetNode().SetActive(number != -1);
    if (number != -1) numberText->text = std::to_string(number);
}

// Returns the digit of the second pass, or -1 without data, without candidates or when the best
// score is below the rejection limit. The text fields are optional and do not affect the result.
int NumberBox2::CheckNumber() {
    if (!currentData) return -1;
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    const std::vector<Evaluation> first = GetEvaluations(Patterns(), {0}, {0});
    if (time1Text) time1Text->text = Seconds(std::chrono::duration<double>(Clock::now() - start).count());
    if (resultText) resultText->text = GetLogResult(first);
    if (numberText2)
        numberText2->text = first.empty() ? "" : std::to_string(first.front().numberData->number);

    start = Clock::now();
    std::vector<const NumberData*> candidates;
    // The index is compared as a signed int, so a value3 of zero or less keeps no candidate and
    // the result is -1. An unsigned comparison would turn a negative count into a huge one.
    for (size_t i = 0; i < first.size() && static_cast<int>(i) < value3; ++i)
        candidates.push_back(first[i].numberData);
    const std::vector<int> shifts(DigitClassifier::SHIFTS.begin(), DigitClassifier::SHIFTS.end());
    const std::vector<Evaluation> second = GetEvaluations(candidates, shifts, shifts);
    if (time2Text) time2Text->text = Seconds(std::chrono::duration<double>(Clock::now() - start).count());
    if (resultText2) resultText2->text = GetLogResult(second);
    // The list is sorted best first, so testing its front is enough; a score equal to the limit is
    // accepted.
    if (second.empty() || second.front().eval < DigitClassifier::REJECTION) return -1;
    return second.front().numberData->number;
}

// Scores every pattern at every pair of shifts: two patterns with three shifts per axis give 2 * 3
// * 3 = 18 entries, labelled name|deltaX|deltaY. Entries point to the patterns, which must outlive
// them.
std::vector<NumberBox2::Evaluation> NumberBox2::GetEvaluations(
    const std::vector<const NumberData*>& numberDatas, const std::vector<int>& deltaXs,
    const std::vector<int>& deltaYs) const {
    std::vector<Evaluation> evaluations;
    for (const NumberData* pattern : numberDatas) {
        for (int deltaX : deltaXs) {
            for (int deltaY : deltaYs) {
                evaluations.push_back(
                    {pattern, pattern->name + "|" + std::to_string(deltaX) + "|" + std::to_string(deltaY),
                     Eval(pattern->finalX, pattern->finalY, deltaX, deltaY)});
            }
        }
    }
    // Stable, so on a tie the earlier pattern, then the earlier shift, stays ahead.
    std::stable_sort(evaluations.begin(), evaluations.end(),
                     [](const Evaluation& a, const Evaluation& b) { return a.eval > b.eval; });
    return evaluations;
}

float NumberBox2::Eval(const std::vector<Vector2>& _finalX, const std::vector<Vector2>& _finalY, int deltaX,
                       int deltaY) const {
    if (!currentData) return 0.0f;
    const GroupScore::Weights weights{value1, value2, refineGroup_};
    // The column total is the starting value of the row half, so the result covers both. Each
    // shift acts on its own half only.
    const float columns = GroupScore::AddHalf(0.0f, currentData->finalX, _finalX, true, deltaX, weights);
    return GroupScore::AddHalf(columns, currentData->finalY, _finalY, false, deltaY, weights);
}

std::string NumberBox2::GetLogResult(const std::vector<Evaluation>& evaluations) {
    std::ostringstream log;
    for (const Evaluation& evaluation : evaluations) {
        log << evaluation.id << "\t\t" << evaluation.eval << "\n";
        // Stops formatting once the limit is reached; the last line may overshoot it, say from 490
        // to 510 characters, and the substr below cuts it to 500.
        if (log.tellp() >= static_cast<std::streamoff>(LOG_CHARACTERS)) break;
    }
    return log.str().substr(0, LOG_CHARACTERS);
}

std::vector<Vector2> NumberBox2::RefineGroupX(const std::vector<Vector2>& group) {
    return GroupScore::Refine(group, true);
}

std::vector<Vector2> NumberBox2::RefineGroupY(const std::vector<Vector2>& group) {
    return GroupScore::Refine(group, false);
}

std::vector<const NumberData*> NumberBox2::Patterns() const {
    std::vector<const NumberData*> all;
    if (patterns_)
        for (const NumberData& pattern : patterns_->NumberDatas()) all.push_back(&pattern);
    return all;
}

void NumberBox2::RemapReferences(const CloneMap& map) {
    StrokeBox::RemapReferences(map);
    // These references belong to this class, so the base call above does not cover them.
    for (Ref<Text>* text : {&numberText2, &time1Text, &time2Text, &resultText, &resultText2})
        map.Remap(*text);
}

void NumberBox2::Describe(nlohmann::json& state) const {
    StrokeBox::Describe(state);
    state["digit"] = numberText && numberText->GetNode().ActiveSelf() ? numberText->text : "";
    state["firstPassDigit"] = numberText2 ? numberText2->text : "";
    state["value1"] = value1;
    state["value2"] = value2;
    state["value3"] = value3;
    state["refineGroup"] = refineGroup_;
}

}  // namespace Orvane
