/*
 * Converts a line of text into SVG-style path data. Trace loads the glyphs one after another, and
 * FreeType walks each outline through the four callbacks, which append commands to the string by
 * way of a Pen. The horizontal position grows with kerning and advances and ends up as the width.
 */
#include "platform/desktop/GlyphOutlines.h"

#include "platform/core/Log.h"
#include "platform/core/Utf16.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstdio>
#include <memory>

namespace Orvane {
namespace {

// Made anew for each glyph; open tells whether a contour has begun and still needs its "Z".
struct Pen {
    std::string* out;
    float originX;
    float baseline;
    bool open = false;
};

// FreeType gives 26.6 fixed point, y up.
void Put(Pen& pen, char command, const FT_Vector* a, const FT_Vector* b = nullptr,
         const FT_Vector* c = nullptr) {
    char buffer[32];
    *pen.out += command;
    for (const FT_Vector* point : {a, b, c}) {
        if (!point) break;
        // With originX 10 and baseline 20, the point (96, 128) is 1.5 right and 2 up, written as
        // "11.50 18.00 ".
        std::snprintf(buffer, sizeof buffer, "%.2f %.2f ", pen.originX + point->x / 64.0,
                      pen.baseline - point->y / 64.0);
        *pen.out += buffer;
    }
}

// FreeType has no callback for the end of a contour, so each new one closes the one before, and
// Trace closes the last. Returning 0 lets the walk go on.
int MoveTo(const FT_Vector* to, void* user) {
    Pen& pen = *static_cast<Pen*>(user);
    if (pen.open) *pen.out += "Z";
    Put(pen, 'M', to);
    pen.open = true;
    return 0;
}
int LineTo(const FT_Vector* to, void* user) {
    Put(*static_cast<Pen*>(user), 'L', to);
    return 0;
}
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    Put(*static_cast<Pen*>(user), 'Q', control, to);
    return 0;
}
int CubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
    Put(*static_cast<Pen*>(user), 'C', control1, control2, to);
    return 0;
}

using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;
using Face = std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>;

}  // namespace

std::optional<GlyphOutlines::Outline> GlyphOutlines::Trace(const std::filesystem::path& font,
                                                           std::string_view utf8Text, float pixels,
                                                           float baseline) {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) return std::nullopt;
    Library library(rawLibrary, FT_Done_FreeType);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), font.c_str(), 0, &rawFace) != 0) {
        Log("GlyphOutlines: cannot read the font " + font.string());
        return std::nullopt;
    }
    // Declared after library so that it is destroyed first: releasing the library also frees its
    // faces.
    Face face(rawFace, FT_Done_Face);
    // The size is cut to whole pixels, 24.7 to 24; a width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(pixels));
    const FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
    Outline outline;
    float x = 0.0f;
    FT_UInt previous = 0;
    for (char16_t unit : Utf16::FromUtf8(utf8Text)) {
        const FT_UInt glyph = FT_Get_Char_Index(face.get(), unit);
        // Zero stands for no previous glyph or one the font lacks; neither is kerned.
        if (previous && FT_HAS_KERNING(face.get())) {
            FT_Vector kerning{};
            FT_Get_Kerning(face.get(), previous, glyph, FT_KERNING_DEFAULT, &kerning);
            x += kerning.x / 64.0f;
        }
        // Bitmaps are refused because only an outline can be traced. A glyph that fails to load is
        // skipped without an advance.
        if (FT_Load_Glyph(face.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) continue;
        Pen pen{&outline.pathData, x, baseline};
        FT_Outline_Decompose(&face->glyph->outline, &funcs, &pen);
        // A space has no contour, so it adds no path data but still moves x.
        if (pen.open) outline.pathData += "Z";
        x += face->glyph->advance.x / 64.0f;
        previous = glyph;
    }
    // The sum of advances and kerning, not the extent of the drawn shapes.
    outline.width = x;
    return outline;
}

}  // namespace Orvane
