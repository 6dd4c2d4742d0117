#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Orvane {

// Glyph runs of the labels on screen, kept from one frame to the next: the
// text-to-glyph conversion and its measurement cost more than drawing the
// glyphs, and most labels do not change between frames. Runs not used in a
// frame are dropped when it ends.
class TextRunCache {
public:
    struct Run {
        std::vector<cairo_glyph_t> glyphs;  // positions from the origin, user space
        double advance = 0.0;
    };

    // The run of text in the font face and size currently selected on cr.
    const Run& Find(cairo_t* cr, std::string_view text, bool bold, float size);
    void EndFrame();

private:
    struct Entry {
        Run run;
        bool used = false;
    };
    static std::string KeyOf(std::string_view text, bool bold, float size);

    std::unordered_map<std::string, Entry> runs_;
};

}  // namespace Orvane
