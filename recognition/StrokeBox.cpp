/*
 * Gathers pointer samples into strokes and strokes into a digit, while a pooled polyline shows
 * each stroke. A stroke goes through BeginStroke, then AddAPosition followed by ExtendLine, and
 * ends in FinishStroke, which files the raw samples and smooths the whole digit again. ClearDigit
 * drops the samples and ClearDrawing the finished lines, and neither does the other's work.
 */
#include "recognition/StrokeBox.h"

#include "platform/core/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Stage.h"
#include "recognition/CanonicalDigit.h"
#include "recognition/LinePooler.h"

#include <nlohmann/json.hpp>

namespace Orvane {

void StrokeBox::AddAPosition(Vector2 position) {
    const Stage* stage = GetStage();
    const float pixelRatio = stage ? stage->PixelRatio() : 1.0f;
    // At a pixel ratio of 3 the sample (20, 50) is stored as (60, 150); the drawing below uses the
    // unscaled position.
    positions.emplace_back(position.x * pixelRatio, position.y * pixelRatio, 0.0f);
    const Vector2 world = stage ? stage->ScreenToWorld(position) : position;
    localPositions.push_back(GetNode().WorldToLocal(world));
}

namespace {

void ReturnLine(UILineRenderer& line) {
    // BeginStroke resets only scale and position, so old points left here would reappear with the
    // next stroke.
    line.points.clear();
    if (LinePooler* pool = LinePooler::instance.Get()) {
        pool->Push(line.GetNode());
    } else {
        Destroy(line.GetNode());
    }
}

}  // namespace

void StrokeBox::ClearDrawing() {
    for (const Ref<UILineRenderer>& line : lineRenderers)
        if (UILineRenderer* renderer = line.Get()) ReturnLine(*renderer);
    lineRenderers.clear();
}

void StrokeBox::ReleaseCurrentLine() {
    if (UILineRenderer* line = currentLine.Get()) ReturnLine(*line);
    currentLine.Reset();
}

void StrokeBox::BeginStroke() {
    positions.clear();
    localPositions.clear();
    currentLine.Reset();
    LinePooler* pool = LinePooler::instance.Get();
    // Without a pool currentLine stays empty; samples are still recorded, as ExtendLine and
    // FinishStroke check for a line first.
    if (!pool) {
        Log("StrokeBox: no LinePooler in the scene; " + GetNode().PathFromRoot() + " draws no lines");
        return;
    }
    Node& line = GetNode().AddChild(pool->GetPooledObject());
    line.localScale = {1.0f, 1.0f};
    line.SetLocalPosition({0.0f, 0.0f});
    currentLine = line.GetComponent<UILineRenderer>();
}

void StrokeBox::ExtendLine() {
    if (localPositions.size() >= 2 && currentLine) currentLine->points = localPositions;
}

void StrokeBox::FinishStroke() {
    if (currentLine) {
        // ExtendLine shows nothing for a single sample, so it is doubled to give the line two
        // ends.
        if (localPositions.size() == 1) currentLine->points = {localPositions[0], localPositions[0]};
        lineRenderers.push_back(currentLine);
    }
    strokes_.push_back(positions);
    finalPositions = CanonicalDigit::SmoothedPoints(strokes_);
}

void StrokeBox::ClearDigit() {
    strokes_.clear();
    finalPositions.clear();
}

std::optional<NumberData> StrokeBox::DigitFeatures(float minimumSide) const {
    return CanonicalDigit::Features(strokes_, finalPositions, minimumSide);
}

void StrokeBox::RemapReferences(const CloneMap& map) {
    map.Remap(numberText);
    map.Remap(currentLine);
}

void StrokeBox::Describe(nlohmann::json& state) const {
    state["strokes"] = lineRenderers.size();
    state["points"] = finalPositions.size();
}

}  // namespace Orvane
