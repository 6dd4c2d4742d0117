#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"
#include "platform/UILineRenderer.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "recognition/NumberData.h"

#include <optional>
#include <vector>

namespace Orvane {

// What the handwriting boxes share: the samples of the stroke being drawn, the
// smoothed strokes of the current digit, and the pooled polylines that show
// them inside the box.
//
// The recogniser reads positions in device pixels: a pointer's logical
// position times the screen's pixel ratio. Digits drawn on a phone are then
// read at their physical size (about 180 px rather than 60), where the
// classifier is much more accurate (docs/recognizer.md has the figures).
class StrokeBox : public Component {
public:
    Ref<Text> numberText;
    std::vector<Vector3> positions;       // the stroke in device pixels; smoothed once it ends
    std::vector<Vector3> finalPositions;  // smoothed strokes of the current digit, in drawing order
    std::vector<Vector2> localPositions;  // the stroke in the box's own frame, for drawing
    std::vector<Ref<UILineRenderer>> lineRenderers;  // finished strokes of the current digit
    std::optional<NumberData> currentData;
    Ref<UILineRenderer> currentLine;

    // Records one pointer sample (a screen position in logical pixels, y up).
    void AddAPosition(Vector2 position);
    // Returns every finished polyline, emptied, to the scene's pool.
    void ClearDrawing();

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    // Empties the stroke and takes a polyline from the pool for it, placed at
    // the box's origin with scale 1.
    void BeginStroke();
    // Shows the raw samples once there are two of them.
    void ExtendLine();
    // Keeps the current polyline and smooths the stroke into finalPositions.
    // A stroke of one sample shows as a dot.
    void FinishStroke();
    // Gives the polyline of the stroke under way back to the pool.
    void ReleaseCurrentLine();
    // Features of a copy of finalPositions (finalPositions itself is kept).
    std::optional<NumberData> DigitFeatures() const;
};

}  // namespace Orvane
