#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// The outline of one line of text in a TrueType font as SVG path data, for
// pictures that carry words as shapes rather than as text. The pen starts at
// (0, baseline) in pixels, y down as in SVG.
class GlyphOutlines {
public:
    struct Outline {
        std::string pathData;  // "M.. L.. Q.. Z" in pixels
        float width = 0.0f;    // the advance of the whole line
    };

    // Nothing (with a log line) when the font cannot be read.
    static std::optional<Outline> Trace(const std::filesystem::path& font, std::string_view utf8Text,
                                        float pixels, float baseline);
};

}  // namespace Orvane
