// A recorded drawing: parse, then smooth and reduce it to features as a digit
// box does, which must stay within bounded memory for any file that loads.
#include "fuzz/FuzzInput.h"
#include "recognition/NumberDetectionUtils.h"
#include "recognition/StrokeFile.h"

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto strokes = StrokeFile::Parse(Fuzz::Text(data, size), error);
    if (!strokes) return 0;
    std::vector<Vector3> drawing;
    for (const TimedStroke& stroke : *strokes) {
        std::vector<Vector3> points;
        for (const TimedPoint& p : stroke) points.emplace_back(p.position.x, p.position.y, 0.0f);
        for (const Vector3& p : NumberDetection::Utils::SmoothStroke(points)) drawing.push_back(p);
    }
    NumberDetection::Utils::GetNumberData(drawing, 0);
    return 0;
}
