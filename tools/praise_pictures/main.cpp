// Draws the praise pop-up's word pictures as SVG shapes (the words traced from
// the packaged font, so no picture carries text), in the art direction's look:
// a bold coloured word on a thick white sticker edge with a soft shadow.
//   praise_pictures OUTPUT_DIR [FONT.ttf]
// The pictures are committed in resources/pictures; run this after changing a word.
#include "platform/desktop/GlyphOutlines.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

using Orvane::GlyphOutlines;

struct Word {
    const char* file;
    const char* text;
    const char* fill;
    const char* edge;  // a darker line round the letters
};

// Right answers in the reward colours; the two consolations in calm blue.
constexpr Word WORDS[] = {
    {"praise_good", "Good!", "#2F9E44", "#237032"},
    {"praise_ok", "OK!", "#3B5BDB", "#2F4AB8"},
    {"praise_great", "Great!", "#FF922B", "#D9480F"},
    {"praise_excellent", "Excellent!", "#E64980", "#C2255C"},
    {"praise_amazing", "Amazing!", "#3B5BDB", "#2F4AB8"},
    {"praise_outstanding", "Outstanding!", "#2F9E44", "#237032"},
    {"praise_unbelievable", "Unbelievable!", "#FF922B", "#D9480F"},
    {"praise_wrong", "Not quite", "#5C6378", "#2D3142"},
    {"praise_oh_no", "Oh no!", "#5C6378", "#2D3142"},
};

constexpr float SIZE = 120.0f;  // letter size in pixels
constexpr float BASELINE = 130.0f;
constexpr float HEIGHT = 180.0f;
constexpr float PADDING = 24.0f;

std::string Svg(const Word& word, const GlyphOutlines::Outline& outline) {
    const float width = outline.width + 2 * PADDING;
    char header[256];
    std::snprintf(header, sizeof header,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %.0f %.0f\" width=\"%.0f\" "
                  "height=\"%.0f\">\n",
                  width, HEIGHT, width, HEIGHT);
    const std::string shape =
        "<path transform=\"translate(" + std::to_string(PADDING) + " 0)\" d=\"" + outline.pathData + "\"";
    std::string svg = header;
    svg += "  <g transform=\"translate(0 6)\" opacity=\"0.18\">" + shape +
           " fill=\"#000000\" stroke=\"#000000\" stroke-width=\"22\" stroke-linejoin=\"round\"/></g>\n";
    svg += "  " + shape +
           " fill=\"#FFFFFF\" stroke=\"#FFFFFF\" stroke-width=\"22\" stroke-linejoin=\"round\"/>\n";
    svg += "  " + shape + " fill=\"" + word.fill + "\" stroke=\"" + word.edge +
           "\" stroke-width=\"4\" stroke-linejoin=\"round\"/>\n";
    svg += "</svg>\n";
    return svg;
}

}  // namespace

constexpr const char* USAGE = "usage: praise_pictures OUTPUT_DIR [FONT.ttf]\n";

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::printf("%s", USAGE);
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with("--")) {
            std::fprintf(stderr, "praise_pictures: unknown option %s\n%s", argv[i], USAGE);
            return 2;
        }
    }
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "%s", USAGE);
        return 2;
    }
    const std::filesystem::path output = argv[1];
    const std::filesystem::path font =
        argc == 3 ? argv[2] : "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    for (const Word& word : WORDS) {
        auto outline = GlyphOutlines::Trace(font, word.text, SIZE, BASELINE);
        if (!outline) return 1;
        std::ofstream file(output / (std::string(word.file) + ".svg"));
        file << Svg(word, *outline);
        if (!file) {
            std::fprintf(stderr, "praise_pictures: cannot write %s\n", word.file);
            return 1;
        }
    }
    std::printf("praise_pictures: %zu pictures in %s\n", std::size(WORDS), output.c_str());
    return 0;
}
