// Recognises a drawing saved as a JSON stroke file (screen pixels, y up) with
// the packaged digit patterns and prints the digit, or -1 when none is read.
#include "platform/CommandLine.h"
#include "recognition/DigitClassifier.h"
#include "recognition/PatternSet.h"
#include "recognition/StrokeFile.h"
#include "recognition/offline/LiveProtocol.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {
const Orvane::CommandLine::Grammar GRAMMAR{
    .program = "recognize_drawing",
    .usage =
        "usage: recognize_drawing [STROKES.json [PATTERN_DIR]]\n"
        "  defaults: the packaged sample drawing and the packaged patterns\n",
    .maxPositional = 2,
};
}  // namespace

int main(int argc, char** argv) {
    const Orvane::CommandLine line(GRAMMAR, argc, argv);
    if (auto status = line.EarlyExit()) return *status;
    const std::filesystem::path resources = ORVANE_RESOURCE_DIR;
    const auto& given = line.Positional();
    const std::filesystem::path drawing =
        given.size() > 0 ? std::filesystem::path(given[0]) : resources / "samples" / "digit.json";
    const std::filesystem::path patterns =
        given.size() > 1 ? std::filesystem::path(given[1]) : resources / "Numbers";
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
