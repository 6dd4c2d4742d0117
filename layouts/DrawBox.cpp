/*
 * Turns drags into polylines. A drag's start puts a copy of `lineTemplate` under this node, each
 * move appends a point, and the end files the line in `lineRenderers`, where ClearDrawing finds
 * it. `localPositions` holds the points of the latest stroke alone, since BeginLine empties it.
 */
#include "layouts/DrawBox.h"

#include "platform/core/Log.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Stage.h"

#include <nlohmann/json.hpp>

namespace Orvane {

void DrawBox::HandleDragStart(const PointerEventData& eventData) { BeginLine(eventData.pressPosition); }

void DrawBox::HandleDragMove(const PointerEventData& eventData) {
    // No line is in hand when the start found no template; the move then tries again from where
    // the finger is now.
    if (!currentLine) {
        BeginLine(eventData.position);
        return;
    }
    AddPosition(eventData.position);
    // One point makes no segment, so the line takes its points from the second on.
    if (localPositions.size() > 1) currentLine->points = localPositions;
}

void DrawBox::HandleDragEnd(const PointerEventData&) {
    if (currentLine) lineRenderers.push_back(currentLine);
    currentLine.Reset();
}

void DrawBox::ClearDrawing() {
    for (const Ref<UILineRenderer>& line : lineRenderers)
        if (UILineRenderer* renderer = line.Get()) Destroy(renderer->GetNode());
    lineRenderers.clear();
}

void DrawBox::BeginLine(Vector2 position) {
    localPositions.clear();
    if (!lineTemplate) {
        Log("DrawBox: no line template set on " + GetNode().PathFromRoot());
        return;
    }
    Node& line = Instantiate(*lineTemplate, GetNode());
    line.localScale = {1.0f, 1.0f};
    line.SetLocalPosition({0.0f, 0.0f});
    currentLine = line.GetComponent<UILineRenderer>();
    AddPosition(position);
}

void DrawBox::AddPosition(Vector2 position) {
    const Stage* stage = GetStage();
    // Points are kept in this node's own space, where the lines sit at its origin.
    localPositions.push_back(GetNode().WorldToLocal(stage ? stage->ScreenToWorld(position) : position));
}

void DrawBox::Describe(nlohmann::json& state) const { state["lines"] = lineRenderers.size(); }

}  // namespace Orvane
