// Writes one UNIPEN digit as a JSON stroke file, drawn as a finger would on a
// touch screen (live protocol at --size pixels, moved to --at x,y).
#include "platform/core/CommandLine.h"
#include "recognition/StrokeFile.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/UnipenReader.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// The command line is checked against this grammar, the UNIPEN file is loaded whole, and the first
// digit that matches both the writer and the sample number is turned into screen strokes, shifted
// and saved. The exit code is 0 only after a successful save; a failed load, a failed save or an
// unknown sample gives 1.
const Orvane::CommandLine::Grammar GRAMMAR{
    .program = "stroke_export",
    .usage =
        "usage: stroke_export --unipen FILE --writer W --sample N --out FILE.json [--size S] [--at X,Y]\n",
    .valued = {"--unipen", "--writer", "--sample", "--out", "--size", "--at"},
    .required = {"--unipen", "--writer", "--sample", "--out"},
};
}  // namespace

int main(int argc, char** argv) {
    const Orvane::CommandLine line(GRAMMAR, argc, argv);
    if (auto status = line.EarlyExit()) return *status;
    const std::string unipen = line.Value("--unipen"), out = line.Value("--out");
    const int writer = std::atoi(line.Value("--writer").c_str()),
              sample = std::atoi(line.Value("--sample").c_str());
    const float size = std::strtof(line.Value("--size", "160").c_str(), nullptr);
    float atX = 0.0f, atY = 0.0f;
    // Written as a negation so that NaN, which strtof accepts as text, is refused too. Text
    // without a number parses as 0 and ends here as well.
    if (!(size > 0.0f)) return line.Misuse("--size needs a positive size");
    // Both numbers must be read: "40,60" yields 2 and passes, "40" yields 1 and is refused.
    if (const std::string at = line.Value("--at", "0,0"); std::sscanf(at.c_str(), "%f,%f", &atX, &atY) != 2)
        return line.Misuse("--at: \"" + at + "\" is not a position like 40,60");
    std::string error;
    const auto digits = Orvane::UnipenReader::Load(unipen, error);
    if (!digits) {
        std::fprintf(stderr, "stroke_export: %s\n", error.c_str());
        return 1;
    }
    for (const auto& digit : *digits) {
        if (digit.writer != writer || digit.index != sample) continue;
        auto strokes = Orvane::LiveProtocol::ToScreen(digit.strokes, size);
        // The shift follows the conversion, so --at is in final pixels and is not scaled by
        // --size: with --at 40,60 a point at 10,20 ends at 50,80.
        for (auto& stroke : strokes) {
            for (auto& point : stroke) point.position += {atX, atY};
        }
        if (!Orvane::StrokeFile::Save(out, strokes, error)) {
            std::fprintf(stderr, "stroke_export: %s\n", error.c_str());
            return 1;
        }
        std::printf("%s: digit %d of writer %d, %zu strokes\n", out.c_str(), digit.label, writer,
                    strokes.size());
        return 0;
    }
    std::fprintf(stderr, "stroke_export: no sample %d of writer %d in %s\n", sample, writer, unipen.c_str());
    return 1;
}
