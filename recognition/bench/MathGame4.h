#pragma once

#include "platform/scene/Cloneable.h"
#include "recognition/bench/MathGame3.h"

#include <vector>

namespace Orvane {

// The multi-stroke form of MathGame3, scored as the digit box scores (without
// shifts): strokes less than JOIN_SECONDS apart make one digit, each with its own line.
class MathGame4 : public Cloneable<MathGame4, MathGame3> {
public:
    static constexpr float JOIN_SECONDS = 0.5f;

    std::vector<Vector3> finalPositions;
    std::vector<Ref<UILineRenderer>> lines;
    float lastPointerUpTime = -10.0f;

protected:
    GroupScore::Weights Weights() const override { return {.pair = 0.1f, .mismatch = 5.0f}; }
    void BeginStroke() override;
    std::vector<Vector3> DigitPoints(const std::vector<Vector3>& smoothed) override;

private:
    float Now() const;
};

}  // namespace Orvane
