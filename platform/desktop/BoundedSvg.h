#pragma once

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// Packaged SVG pictures read and rendered within bounds, so that a broken or
// hostile picture costs the app a placeholder rather than its frames: a file
// over MAX_FILE_BYTES is not read, and a render that has used RENDER_BUDGET
// of processor time (or WALL_LIMIT of real time) without finishing is
// abandoned to its own thread (a huge filter or a nest of <use> references
// may take seconds or never end), which drops its result whenever it ends.
class BoundedSvg {
public:
    // Forty times the largest packaged picture.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;
    // The packaged pictures take at most a fifth of it in the sanitizer build.
    static constexpr std::chrono::milliseconds RENDER_BUDGET{500};
    static constexpr std::chrono::milliseconds WALL_LIMIT{5000};

    // The parsed document; null, logged, when the file is missing, too large
    // or not an SVG.
    static RsvgHandle* Load(const std::filesystem::path& file);
    // The document of a file's bytes; null, logged under source, when they are
    // no SVG or hold text or a document type (no picture of the app does).
    static RsvgHandle* Parse(std::string_view bytes, const std::string& source);
    // The document drawn to fill width x height pixels; nothing when it went
    // over the budget.
    static std::optional<cairo_surface_t*> Render(RsvgHandle* handle, int width, int height);
};

}  // namespace Orvane
