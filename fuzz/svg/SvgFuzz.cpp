// A packaged picture, as a damaged or hostile package may hold it: any bytes
// are a document or a logged refusal, and a document draws (small) within the
// render budget or is abandoned to its thread, without a fault either way.
#include "fuzz/FuzzInput.h"
#include "platform/desktop/BoundedSvg.h"

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RsvgHandle* handle = BoundedSvg::Parse(Fuzz::Text(data, size), "fuzz.svg");
    if (!handle) return 0;
    // Small: the cost of a filter grows with the pixels, and an abandoned render keeps its thread busy.
    if (const std::optional<cairo_surface_t*> surface = BoundedSvg::Render(handle, 8, 8))
        cairo_surface_destroy(*surface);
    g_object_unref(handle);
    return 0;
}
