#pragma once

#include "recognition/CanonicalDigit.h"
#include "recognition/NumberData.h"
#include "recognition/TimedPoint.h"

#include <optional>
#include <string>
#include <vector>

namespace Orvane {

// Turns one model digit, given as screen strokes in drawing order, into a
// pattern through the same smoothing and feature extraction as a live drawing.
class PatternRecorder {
public:
    // The digit of a pattern name: the integer before the first "-" (the whole
    // name without one); none when that part is not an integer from 0 to 9,
    // which the pattern loader would refuse.
    static std::optional<int> NumberOfName(const std::string& name);

    // The pattern `name`, or none with `error` naming the digit when the name
    // has no integer digit or the strokes give fewer than 3 usable points.
    // `rotateAngle` (degrees) authors a turned variant through GetNumberData;
    // `side` is the canonical side of the boxes that will read the pattern.
    static std::optional<NumberData> Record(const std::string& name, const std::vector<TimedStroke>& strokes,
                                            std::string& error, int rotateAngle = 0,
                                            float side = CanonicalDigit::SIDE);
};

}  // namespace Orvane
