// A recorded drawing: parse, then read it as a digit box does (moved, scaled
// to the canonical side, smoothed, reduced to features) and as the teaching
// screen keeps it, which must stay within bounded memory for any file that loads.
#include "fuzz/FuzzInput.h"
#include "recognition/CanonicalDigit.h"
#include "recognition/OwnPatterns.h"
#include "recognition/StrokeFile.h"

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto strokes = StrokeFile::Parse(Fuzz::Text(data, size), error);
    if (!strokes) return 0;
    CanonicalDigit::Strokes drawing;
    for (const TimedStroke& stroke : *strokes) {
        auto& points = drawing.emplace_back();
        for (const TimedPoint& p : stroke) points.emplace_back(p.position.x, p.position.y, 0.0f);
    }
    CanonicalDigit::Features(drawing, 0.0f);
    OwnPatterns::FromDrawing(drawing);
    return 0;
}
