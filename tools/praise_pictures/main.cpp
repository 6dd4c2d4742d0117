// Draws the praise pop-up's word pictures as SVG shapes (the words traced from
// the packaged font, so no picture carries text), in the art direction's look:
// a bold coloured word on a thick white sticker edge with a soft shadow.
//   praise_pictures OUTPUT_DIR [FONT.ttf] [--locale DIR]
// With --locale (the compiled catalogues, build/resources/locale) each
// language's words go to OUTPUT_DIR/<code>/ as well. The pictures are
// committed in resources/pictures; run this after changing a word or adding a language.
#include "lesson/PraiseWords.h"
#include "platform/core/MoCatalogue.h"
#include "platform/desktop/GlyphOutlines.h"
#include "platform/services/Translation.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Orvane::GlyphOutlines;

// A word's picture name and text, and its look: right answers in the reward
// colours, the two consolations in calm blue.
struct Word {
    const char* file;
    const char* text;
    const char* fill;
    const char* edge;  // a darker line round the letters
};

std::vector<Word> Words() {
    const std::pair<const char*, const char*> rightLooks[] = {
        {"#2F9E44", "#237032"}, {"#3B5BDB", "#2F4AB8"}, {"#FF922B", "#D9480F"}, {"#E64980", "#C2255C"},
        {"#3B5BDB", "#2F4AB8"}, {"#2F9E44", "#237032"}, {"#FF922B", "#D9480F"}};
    static_assert(std::size(rightLooks) == Orvane::RIGHT_PRAISE.size());
    std::vector<Word> words;
    for (std::size_t i = 0; i < Orvane::RIGHT_PRAISE.size(); ++i)
        words.push_back({Orvane::RIGHT_PRAISE[i].picture, Orvane::RIGHT_PRAISE[i].text, rightLooks[i].first,
                         rightLooks[i].second});
    for (const Orvane::PraiseWord& word : Orvane::WRONG_PRAISE)
        words.push_back({word.picture, word.text, "#5C6378", "#2D3142"});
    return words;
}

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

constexpr const char* USAGE = "usage: praise_pictures OUTPUT_DIR [FONT.ttf] [--locale DIR]\n";

// Every word traced into `folder`, in the catalogue's language (English without one).
bool WriteWords(const std::filesystem::path& font, const std::filesystem::path& folder,
                const Orvane::MoCatalogue* catalogue) {
    std::filesystem::create_directories(folder);
    for (const Word& word : Words()) {
        const std::string* translated = catalogue ? catalogue->Find(word.text) : nullptr;
        auto outline = GlyphOutlines::Trace(font, translated ? *translated : word.text, SIZE, BASELINE);
        if (!outline) return false;
        std::ofstream file(folder / (std::string(word.file) + ".svg"));
        file << Svg(word, *outline);
        if (!file) {
            std::fprintf(stderr, "praise_pictures: cannot write %s in %s\n", word.file, folder.c_str());
            return false;
        }
    }
    return true;
}

int main(int argc, char** argv) {
    std::vector<std::string_view> positional;
    std::filesystem::path locale;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::printf("%s", USAGE);
            return 0;
        }
        if (arg == "--locale" && i + 1 < argc) {
            locale = argv[++i];
        } else if (arg.starts_with("--")) {
            std::fprintf(stderr, "praise_pictures: unknown option %s\n%s", argv[i], USAGE);
            return 2;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.empty() || positional.size() > 2) {
        std::fprintf(stderr, "%s", USAGE);
        return 2;
    }
    const std::filesystem::path output = positional[0];
    const std::filesystem::path font =
        positional.size() == 2 ? positional[1] : "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    if (!WriteWords(font, output, nullptr)) return 1;
    int languages = 1;
    if (!locale.empty()) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(locale, error)) {
            if (entry.path().extension() != ".mo") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            Orvane::Result<Orvane::MoCatalogue> catalogue = Orvane::MoCatalogue::Parse(bytes.str());
            if (!catalogue) {
                std::fprintf(stderr, "praise_pictures: %s: %s\n", entry.path().c_str(),
                             catalogue.ErrorMessage().c_str());
                return 1;
            }
            if (!WriteWords(font, output / entry.path().stem(), &*catalogue)) return 1;
            ++languages;
        }
        if (error) {
            std::fprintf(stderr, "praise_pictures: %s: %s\n", locale.c_str(), error.message().c_str());
            return 1;
        }
    }
    std::printf("praise_pictures: %zu pictures in %d languages in %s\n", Words().size(), languages,
                output.c_str());
    return 0;
}
