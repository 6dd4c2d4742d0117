// Writes digit pattern files "<out>/<digit>-<variant>.json" from recordings:
// every digit of UNIPEN files (through the live protocol at --size pixels,
// named <digit>-w<writer>-<index>) and JSON stroke files in screen pixels
// (named after the file). Stops at the first bad model digit; the files
// written before it stay.
#include "platform/core/CommandLine.h"
#include "recognition/PatternFile.h"
#include "recognition/StrokeFile.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/PatternRecorder.h"
#include "recognition/offline/ProgressBar.h"
#include "recognition/offline/UnipenReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One digit waiting to be recorded. Both kinds of input are brought to this form, so the loop in
// main need not know where a digit came from.
struct ModelDigit {
    std::string name;
    std::vector<Orvane::TimedStroke> strokes;  // screen pixels
};

const Orvane::CommandLine::Grammar GRAMMAR{
    .program = "pattern_recorder",
    .usage =
        "usage: pattern_recorder --out DIR [--size S] [--unipen FILE ...] [STROKES.json ...]\n"
        "  --size S   larger side in pixels of UNIPEN digits (default 360)\n",
    .valued = {"--out", "--size", "--unipen"},
    .required = {"--out"},
    .maxPositional = SIZE_MAX,
};

// Appends the UNIPEN digits first, then the stroke files, each in command-line order. On the first
// file that fails to load it returns false with the reason in error; digits may then already hold
// those of earlier files.
bool Collect(const Orvane::CommandLine& line, float size, std::vector<ModelDigit>& digits,
             std::string& error) {
    for (const std::string& file : line.Values("--unipen")) {
        const auto recorded = Orvane::UnipenReader::Load(file, error);
        if (!recorded) return false;
        for (const auto& d : *recorded) {
            // Label 7 by writer 12 at index 3 is named "7-w12-3".
            digits.push_back(
                {std::to_string(d.label) + "-w" + std::to_string(d.writer) + "-" + std::to_string(d.index),
                 Orvane::LiveProtocol::ToScreen(d.strokes, size)});
        }
    }
    // These strokes are in screen pixels already, so size is not applied to them.
    for (const std::string& file : line.Positional()) {
        auto strokes = Orvane::StrokeFile::Load(file, error);
        if (!strokes) return false;
        // The stem drops the folder and the last extension: "in/7-loop.json" gives "7-loop".
        digits.push_back({std::filesystem::path(file).stem().string(), std::move(*strokes)});
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const Orvane::CommandLine line(GRAMMAR, argc, argv);
    if (auto status = line.EarlyExit()) return *status;
    const std::filesystem::path out = line.Value("--out");
    // strtof returns 0 for text that does not start with a number, which the check below refuses.
    // Written as a negation, the check refuses NaN as well.
    const float size = std::strtof(line.Value("--size", "360").c_str(), nullptr);
    if (!(size > 0.0f)) return line.Misuse("--size needs a positive size");
    std::vector<ModelDigit> digits;
    std::string error;
    // Every input is loaded before the output folder is created, so an unreadable file ends the
    // run with nothing written.
    if (!Collect(line, size, digits, error)) {
        std::fprintf(stderr, "pattern_recorder: %s\n", error.c_str());
        return 1;
    }
    std::error_code failure;
    std::filesystem::create_directories(out, failure);
    Orvane::ProgressBar progress("recording", digits.size());
    for (const ModelDigit& digit : digits) {
        // Save runs only if Record gave a pattern, and both report through the same error string,
        // so one message serves either failure. Its leading newline moves it off the progress
        // bar's line.
        const auto pattern = Orvane::PatternRecorder::Record(digit.name, digit.strokes, error);
        if (!pattern || !Orvane::PatternFile::Save(out, *pattern, error)) {
            std::fprintf(stderr, "\npattern_recorder: stopped at %s\n", error.c_str());
            return 1;
        }
        progress.Advance();
    }
    return 0;
}
