// Writes one UNIPEN digit as a JSON stroke file, drawn as a finger would on a
// touch screen (live protocol at --size pixels, moved to --at x,y).
#include "recognition/offline/LiveProtocol.h"
#include "recognition/StrokeFile.h"
#include "recognition/offline/UnipenReader.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
constexpr char USAGE[] =
    "usage: stroke_export --unipen FILE --writer W --sample N --out FILE.json [--size S] [--at X,Y]\n";
}

int main(int argc, char** argv) {
    std::string unipen, out;
    int writer = -1, sample = -1;
    float size = 160.0f, atX = 0.0f, atY = 0.0f;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--unipen") unipen = value;
        else if (flag == "--out") out = value;
        else if (flag == "--writer") writer = std::atoi(value.c_str());
        else if (flag == "--sample") sample = std::atoi(value.c_str());
        else if (flag == "--size") size = std::strtof(value.c_str(), nullptr);
        else if (flag == "--at" && std::sscanf(value.c_str(), "%f,%f", &atX, &atY) == 2) continue;
        else unipen.clear();
    }
    if (unipen.empty() || out.empty() || argc % 2 == 0 || !(size > 0.0f)) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    std::string error;
    const auto digits = Orvane::UnipenReader::Load(unipen, error);
    if (!digits) {
        std::fprintf(stderr, "stroke_export: %s\n", error.c_str());
        return 1;
    }
    for (const auto& digit : *digits) {
        if (digit.writer != writer || digit.index != sample) continue;
        auto strokes = Orvane::LiveProtocol::ToScreen(digit.strokes, size);
        for (auto& stroke : strokes) {
            for (auto& point : stroke) point.position += {atX, atY};
        }
        if (!Orvane::StrokeFile::Save(out, strokes, error)) {
            std::fprintf(stderr, "stroke_export: %s\n", error.c_str());
            return 1;
        }
        std::printf("%s: digit %d of writer %d, %zu strokes\n", out.c_str(), digit.label, writer, strokes.size());
        return 0;
    }
    std::fprintf(stderr, "stroke_export: no sample %d of writer %d in %s\n", sample, writer, unipen.c_str());
    return 1;
}
