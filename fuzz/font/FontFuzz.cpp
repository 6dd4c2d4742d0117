// A packaged font, as a damaged package may hold it: the file loads as the
// labels' face or gives way to the system's, and a label's digits and words
// are measured and drawn with it without a fault.
#include "fuzz/FuzzInput.h"
#include "platform/desktop/FontFaces.h"

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace Orvane;

namespace {

// A resource root of this process with one font folder, removed at exit.
const std::filesystem::path& Root() {
    // Never destroyed: the exit handler still reads it.
    static const std::filesystem::path* root = [] {
        auto* made = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                               ("orvane-fuzz-font-" + std::to_string(getpid())));
        std::filesystem::create_directories(*made / "fonts");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Root(), ignored);
        });
        return made;
    }();
    return *root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream file(Root() / "fonts" / "Fuzz-Regular.ttf", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const FontFaces faces(Root());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 96, 32);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_face(cr, faces.Face(false));
    cairo_set_font_options(cr, faces.Options());
    cairo_set_font_size(cr, 18.0);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, "0123456789 Check ÷×", &extents);
    cairo_move_to(cr, 2.0, 24.0);
    cairo_show_text(cr, "0123456789 Check ÷×");
    cairo_text_path(cr, "7");
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return 0;
}
