// Recognises a drawing saved as a JSON stroke file (screen pixels, y up) with
// the packaged digit patterns and prints the digit, or -1 when none is read.
#include "recognition/DigitClassifier.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/PatternSet.h"
#include "recognition/StrokeFile.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    const std::filesystem::path resources = ORVANE_RESOURCE_DIR;
    const std::filesystem::path drawing = argc > 1 ? argv[1] : resources / "samples" / "digit.json";
    const std::filesystem::path patterns = argc > 2 ? argv[2] : resources / "Numbers";
    if (argc > 3) {
        std::fputs("usage: recognize_drawing [STROKES.json [PATTERN_DIR]]\n", stderr);
        return 2;
    }
    std::string error;
    const auto strokes = Orvane::StrokeFile::Load(drawing, error);
    if (!strokes) {
        std::fprintf(stderr, "recognize_drawing: %s\n", error.c_str());
        return 1;
    }
    const Orvane::DigitClassifier classifier(Orvane::PatternSet::Shared(patterns));
    const int digit = classifier.CheckNumber(Orvane::LiveProtocol::DrawingFeatures(*strokes));
    std::printf("%s: %d\n", drawing.string().c_str(), digit);
    return 0;
}
