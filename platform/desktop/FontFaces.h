#pragma once

#include <cairo.h>

#include <filesystem>

namespace Orvane {

// The two cairo font faces every label uses: regular and bold. They come from
// the packaged TTF files in "<resources>/fonts" (loaded through FreeType so
// every machine draws the same glyphs); when none is packaged, fontconfig's
// "Quicksand" and then "Sans" stand in.
class FontFaces {
public:
    explicit FontFaces(const std::filesystem::path& resourceRoot);
    ~FontFaces();
    FontFaces(const FontFaces&) = delete;
    FontFaces& operator=(const FontFaces&) = delete;

    cairo_font_face_t* Face(bool bold) const { return bold ? bold_ : regular_; }
    const cairo_font_options_t* Options() const { return options_; }

private:
    cairo_font_face_t* regular_ = nullptr;
    cairo_font_face_t* bold_ = nullptr;
    cairo_font_options_t* options_ = nullptr;
};

}  // namespace Orvane
