#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UILineRenderer.h"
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
    std::vector<Vector3> positions;       // the stroke under way (or the last one), in device pixels
    std::vector<Vector3> finalPositions;  // the digit's strokes as the recogniser reads them (CanonicalDigit)
    std::vector<Vector2> localPositions;  // the stroke in the box's own frame, for drawing
    std::vector<Ref<UILineRenderer>> lineRenderers;  // finished strokes of the current digit
    std::optional<NumberData> currentData;
    Ref<UILineRenderer> currentLine;

    // Records one pointer sample (a screen position in logical pixels, y up).
    void AddAPosition(Vector2 position);
    // Returns every finished polyline, emptied, to the scene's pool.
    void ClearDrawing();
    // The current digit's finished strokes as the screen delivered them, in device pixels.
    const std::vector<std::vector<Vector3>>& DigitStrokes() const { return strokes_; }

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    // Empties the stroke and takes a polyline from the pool for it, placed at
    // the box's origin with scale 1.
    void BeginStroke();
    // Shows the raw samples once there are two of them.
    void ExtendLine();
    // Keeps the current polyline and adds the stroke to the digit, whose
    // strokes are then read again at the canonical size into finalPositions.
    // A stroke of one sample shows as a dot.
    void FinishStroke();
    // Forgets the digit's strokes: the next stroke starts a new digit.
    void ClearDigit();
    // Gives the polyline of the stroke under way back to the pool.
    void ReleaseCurrentLine();
    // Features of the digit's strokes; none when their larger side is under
    // `minimumSide` device pixels.
    std::optional<NumberData> DigitFeatures(float minimumSide) const;

private:
    std::vector<std::vector<Vector3>> strokes_;  // the digit's strokes as the screen delivered them
};

}  // namespace Orvane
