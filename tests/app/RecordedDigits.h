#pragma once

#include "recognition/TimedPoint.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/UnipenReader.h"
#include "tests/recognition/RealDigits.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Orvane::RecordedDigits {

// Recordings tried for one digit before a test gives up on it.
inline constexpr std::size_t MAX_TRIES = 12;
// The recorded digit's size before a runner fits it into a box.
inline constexpr float DRAWING_PIXELS = 200.0f;

// The first MAX_TRIES recordings of each digit, in file order: a child who
// writes again over a misread digit uses the next one.
inline const std::array<std::vector<UnipenReader::Digit>, 10>& Samples() {
    static const auto samples = [] {
        std::array<std::vector<UnipenReader::Digit>, 10> byDigit;
        for (const UnipenReader::Digit& digit : AllRealDigits())
            if (byDigit[digit.label].size() < MAX_TRIES) byDigit[digit.label].push_back(digit);
        return byDigit;
    }();
    return samples;
}

// Recording `sample` of `digit` as a screen delivers it: DRAWING_PIXELS large,
// 60 samples a second, screen pixels with y up.
inline std::vector<TimedStroke> OnScreen(int digit, std::size_t sample) {
    return LiveProtocol::ToScreen(Samples()[digit][sample].strokes, DRAWING_PIXELS);
}

}  // namespace Orvane::RecordedDigits
