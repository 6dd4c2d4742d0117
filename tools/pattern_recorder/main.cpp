// Writes digit pattern files "<out>/<digit>-<variant>.json" from recordings:
// every digit of UNIPEN files (through the live protocol at --size pixels,
// named <digit>-w<writer>-<index>) and JSON stroke files in screen pixels
// (named after the file). Stops at the first bad model digit; the files
// written before it stay.
#include "recognition/offline/LiveProtocol.h"
#include "recognition/PatternFile.h"
#include "recognition/offline/PatternRecorder.h"
#include "recognition/offline/ProgressBar.h"
#include "recognition/StrokeFile.h"
#include "recognition/offline/UnipenReader.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct ModelDigit {
    std::string name;
    std::vector<Orvane::TimedStroke> strokes;  // screen pixels
};

constexpr char USAGE[] =
    "usage: pattern_recorder --out DIR [--size S] [--unipen FILE ...] [STROKES.json ...]\n"
    "  --size S   larger side in pixels of UNIPEN digits (default 360)\n";

bool Collect(int argc, char** argv, std::filesystem::path& out, std::vector<ModelDigit>& digits,
             std::string& error) {
    float size = 360.0f;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--out" || arg == "--size" || arg == "--unipen") && i + 1 == argc) return false;
        if (arg == "--out") {
            out = argv[++i];
        } else if (arg == "--size") {
            size = std::strtof(argv[++i], nullptr);
        } else if (arg == "--unipen") {
            const auto recorded = Orvane::UnipenReader::Load(argv[++i], error);
            if (!recorded) return false;
            for (const auto& d : *recorded) {
                digits.push_back({std::to_string(d.label) + "-w" + std::to_string(d.writer) + "-" +
                                      std::to_string(d.index),
                                  Orvane::LiveProtocol::ToScreen(d.strokes, size)});
            }
        } else {
            auto strokes = Orvane::StrokeFile::Load(arg, error);
            if (!strokes) return false;
            digits.push_back({std::filesystem::path(arg).stem().string(), std::move(*strokes)});
        }
    }
    return !out.empty() && size > 0.0f;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    std::vector<ModelDigit> digits;
    std::string error;
    if (!Collect(argc, argv, out, digits, error)) {
        if (!error.empty()) std::fprintf(stderr, "pattern_recorder: %s\n", error.c_str());
        std::fputs(USAGE, stderr);
        return 2;
    }
    std::error_code failure;
    std::filesystem::create_directories(out, failure);
    Orvane::ProgressBar progress("recording", digits.size());
    for (const ModelDigit& digit : digits) {
        const auto pattern = Orvane::PatternRecorder::Record(digit.name, digit.strokes, error);
        if (!pattern || !Orvane::PatternFile::Save(out, *pattern, error)) {
            std::fprintf(stderr, "\npattern_recorder: stopped at %s\n", error.c_str());
            return 1;
        }
        progress.Advance();
    }
    return 0;
}
