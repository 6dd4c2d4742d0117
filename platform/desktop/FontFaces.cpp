/*
 * Picks one regular and one bold face when constructed, and holds them until destruction. Each
 * weight is searched separately: a packaged file first, then a fontconfig match, then cairo's
 * built-in toy face. One weight may therefore come from the package and the other from the system.
 */
#include "platform/desktop/FontFaces.h"

#include "platform/core/Log.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Orvane {
namespace {

// One FreeType library for the process: cairo may release a face after every
// FontFaces is gone, so the library must outlive them all.
FT_Library FreeTypeLibrary() {
    // Initialised once, on first use. A failure leaves it null for the rest of the process, and
    // LoadTtf checks for that.
    static FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) Log("FontFaces: FreeType failed to initialise");
        return created;
    }();
    return library;
}

// cairo identifies user data by the key's address; its contents do not matter.
const cairo_user_data_key_t FT_FACE_KEY{};

cairo_font_face_t* LoadTtf(const std::filesystem::path& file) {
    FT_Library library = FreeTypeLibrary();
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        Log("FontFaces: " + file.string() + ": not a readable TrueType font");
        return nullptr;
    }
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    // cairo does not take ownership of the FreeType face. Attached as user data, it is released
    // when cairo drops its own font face, which may be later than FontFaces' destructor.
    cairo_font_face_set_user_data(cairoFace, &FT_FACE_KEY, face,
                                  [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    return cairoFace;
}

// fontconfig's best match for a family, or null when it would substitute
// another family and exact is asked for.
cairo_font_face_t* MatchFamily(const char* family, bool bold, bool exact) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // FcFontMatch expects a pattern that has been through both substitutions.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return nullptr;
    FcChar8* matched = nullptr;
    // fontconfig answers with its nearest font even for a family that is not installed, so the
    // name has to be compared. The matched string belongs to match, which must outlive this
    // comparison.
    const bool same = FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch &&
                      std::string(reinterpret_cast<const char*>(matched)) == family;
    cairo_font_face_t* face = (same || !exact) ? cairo_ft_font_face_create_for_pattern(match) : nullptr;
    FcPatternDestroy(match);
    return face;
}

// Only the first request is exact; "Sans" is an alias that fontconfig resolves to some other
// family name, so a substitute is accepted there.
cairo_font_face_t* SystemFace(bool bold) {
    if (cairo_font_face_t* face = MatchFamily("Quicksand", bold, true)) return face;
    if (cairo_font_face_t* face = MatchFamily("Sans", bold, false)) return face;
    return cairo_toy_font_face_create("Sans", CAIRO_FONT_SLANT_NORMAL,
                                      bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

// The packaged font file for a weight: "Bold" in the name for bold, "Regular"
// (or else any other file) for regular.
std::optional<std::filesystem::path> PackagedFont(const std::filesystem::path& fontDir, bool bold) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // A missing folder gives an empty list, which leads to the system fonts.
    for (const auto& entry : std::filesystem::directory_iterator(fontDir, error))
        if (entry.path().extension() == ".ttf") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the choice the same on each run. Of
    // "A-Bold.ttf" and "A-SemiBold.ttf", both containing "Bold", the first is taken.
    std::sort(files.begin(), files.end());
    auto named = [&](const char* part) {
        return std::find_if(files.begin(), files.end(), [&](const auto& f) {
            return f.filename().string().find(part) != std::string::npos;
        });
    };
    auto found = named(bold ? "Bold" : "Regular");
    if (found != files.end()) return *found;
    // Bold does not fall back to another file: with just "A-Regular.ttf" packaged, regular uses it
    // and bold goes to SystemFace.
    if (!bold && !files.empty()) return files.front();
    return std::nullopt;
}

cairo_font_face_t* OpenFace(const std::filesystem::path& resourceRoot, bool bold) {
    // A packaged file that cannot be loaded falls through to the system face as well.
    if (auto file = PackagedFont(resourceRoot / "fonts", bold))
        if (cairo_font_face_t* face = LoadTtf(*file)) return face;
    return SystemFace(bold);
}

}  // namespace

FontFaces::FontFaces(const std::filesystem::path& resourceRoot)
    : regular_(OpenFace(resourceRoot, false)),
      bold_(OpenFace(resourceRoot, true)),
      options_(cairo_font_options_create()) {
    // Unhinted metrics keep measured widths independent of the pixel ratio.
    cairo_font_options_set_hint_metrics(options_, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options_, CAIRO_ANTIALIAS_GRAY);
}

// Drops this object's references only; a face that a context still uses lives on until that lets
// go.
FontFaces::~FontFaces() {
    cairo_font_face_destroy(regular_);
    cairo_font_face_destroy(bold_);
    cairo_font_options_destroy(options_);
}

}  // namespace Orvane
