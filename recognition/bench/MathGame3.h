#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/widgets/UILineRenderer.h"
#include "recognition/NumberData.h"
#include "recognition/bench/BenchPointer.h"
#include "recognition/bench/GroupScore.h"

#include <optional>
#include <string>
#include <vector>

namespace Orvane {

// A single-stroke recogniser that ranks every packaged pattern, unshifted, and
// logs the list with its duration; it chooses no digit.
class MathGame3 : public Cloneable<MathGame3> {
public:
    static constexpr int LINE_SMOOTHING = 4;

    struct Evaluation {
        std::string id;
        float eval = 0.0f;
        float eval2 = 0.0f;  // eval / diff
        float diff = 0.0f;   // entries of the drawing less those of the pattern, absolute
    };

    Ref<BenchPointer> pointer;
    Ref<const Node> lineTemplate;
    std::vector<Vector2> points;         // the stroke in device pixels
    std::vector<Vector2> linePositions;  // the same in the line's frame
    std::optional<NumberData> currentData;

    // Ranks the patterns against currentData, logs "<id>\t<eval>" per line and
    // "Time = <seconds>"; the ranking, best first.
    std::vector<Evaluation> CheckNumber() const;
    void Clear();

    void RemapReferences(const CloneMap& map) override { map.Remap(pointer); }

protected:
    void Update(float) override;
    virtual GroupScore::Weights Weights() const { return {.pair = 0.2f, .mismatch = 0.0f}; }
    // A new stroke begins: a fresh line to draw it with.
    virtual void BeginStroke();
    // The stroke ended: its smoothed device points join the digit.
    virtual std::vector<Vector3> DigitPoints(const std::vector<Vector3>& smoothed);

    Ref<UILineRenderer> currentLine;
};

}  // namespace Orvane
