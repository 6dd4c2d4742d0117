/*
 * Serves cairo surfaces of SVG pictures from two maps: parsed documents by name, and rasters by
 * name and rounded size. Raster looks up the document, draws it at the rounded size if no raster
 * is kept, then returns the plain surface or a tinted copy. Documents stay until the cache is
 * destroyed, while rasters are evicted by last use. A returned surface is borrowed: a later Raster
 * call may release it, by eviction or by a change of tint.
 */
#include "platform/desktop/PictureCache.h"

#include "platform/core/Log.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cassert>
#include <fstream>
#include <iterator>
#include <vector>

namespace Orvane {

// A parsed SVG, or a remembered failure so a missing file is read (and
// reported) once.
struct PictureCache::Document {
    // Null marks a picture that could not be read or parsed.
    RsvgHandle* handle = nullptr;
    ~Document() {
        if (handle) g_object_unref(handle);
    }
};

namespace {

// The caller owns the reference returned. Null comes back only after the reason has been logged.
RsvgHandle* ParseSvg(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log("PictureCache: " + file.string() + ": no such picture");
        return nullptr;
    }
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error);
    if (!handle) {
        Log("PictureCache: " + file.string() + ": not a valid SVG (" + (error ? error->message : "unknown") +
            ")");
        if (error) g_error_free(error);
    }
    return handle;
}

cairo_surface_t* Rasterise(RsvgHandle* handle, int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // Pictures fill their rectangle the way an image widget stretches a sprite.
    double svgWidth = 0.0, svgHeight = 0.0;
    // With a known size, each axis gets its own scale: a 100x50 picture drawn at 256x256 is scaled
    // by 2.56 across and 5.12 down. Without one there is nothing to divide by, so librsvg fits the
    // picture to the viewport.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &svgWidth, &svgHeight) && svgWidth > 0 &&
        svgHeight > 0) {
        cairo_scale(cr, width / svgWidth, height / svgHeight);
        const RsvgRectangle natural{0.0, 0.0, svgWidth, svgHeight};
        rsvg_handle_render_document(handle, cr, &natural, nullptr);
    } else {
        const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
        rsvg_handle_render_document(handle, cr, &viewport, nullptr);
    }
    cairo_destroy(cr);
    // Tinted reads the pixels directly, so cairo's pending drawing has to reach memory first.
    cairo_surface_flush(surface);
    return surface;
}

// Multiplies the colour channels of a premultiplied raster; alpha stays.
cairo_surface_t* Tinted(cairo_surface_t* plain, Color tint) {
    const int width = cairo_image_surface_get_width(plain);
    const int height = cairo_image_surface_get_height(plain);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Both surfaces have the same format and width, so one stride serves both.
    const int stride = cairo_image_surface_get_stride(plain);
    const unsigned char* src = cairo_image_surface_get_data(plain);
    unsigned char* dst = cairo_image_surface_get_data(out);
    // Blue comes first because an ARGB32 pixel, read as a native 32-bit word, holds it in the
    // lowest byte. A factor of 256 stands for 1.0, so the shift by 8 leaves a full channel
    // unchanged; a tint of 0.5 gives 128 and turns 200 into 100.
    const unsigned factors[3] = {static_cast<unsigned>(tint.b * 256.0f),
                                 static_cast<unsigned>(tint.g * 256.0f),
                                 static_cast<unsigned>(tint.r * 256.0f)};
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(src + y * stride);
        auto* result = reinterpret_cast<std::uint32_t*>(dst + y * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = in[x];
            const std::uint32_t b = ((p & 0xFF) * factors[0]) >> 8;
            const std::uint32_t g = (((p >> 8) & 0xFF) * factors[1]) >> 8;
            const std::uint32_t r = (((p >> 16) & 0xFF) * factors[2]) >> 8;
            result[x] =
                (p & 0xFF000000u) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
        }
    }
    // The pixels were written without cairo's knowledge, so it must be told before it uses the
    // surface.
    cairo_surface_mark_dirty(out);
    return out;
}

bool IsWhite(Color c) { return c.r >= 1.0f && c.g >= 1.0f && c.b >= 1.0f; }
// Alpha is left out because Tinted ignores it; two tints that differ only in alpha share a copy.
bool SameRgb(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

PictureCache::PictureCache(std::filesystem::path resourceRoot) : root_(std::move(resourceRoot)) {}

// Raster surfaces are raw pointers and need releasing by hand; the documents release their handles
// through Document's destructor.
PictureCache::~PictureCache() {
    for (auto& [key, raster] : rasters_) {
        cairo_surface_destroy(raster.plain);
        if (raster.tinted) cairo_surface_destroy(raster.tinted);
    }
}

// Zero and negative extents become 1. Up to 64 the step is 8, so 9 gives 16. Above that the step
// is an eighth of the largest power of two that fits: 100 has step 8 and gives 104, 1000 has step
// 64 and gives 1024.
int PictureCache::QuantisedExtent(int pixels) {
    if (pixels <= 1) return 1;
    if (pixels <= 64) return (pixels + 7) / 8 * 8;
    int step = 1;
    while (step * 2 <= pixels) step *= 2;
    step /= 8;  // eight steps per octave: at most 12.5% oversampling
    return (pixels + step - 1) / step * step;
}

PictureCache::Document* PictureCache::Find(std::string_view name) {
    auto found = documents_.find(name);
    if (found == documents_.end()) {
        auto document = std::make_unique<Document>();
        // A failed parse is stored as well, with a null handle, so the next lookup of that name
        // doesn't touch the disk.
        document->handle = ParseSvg(root_ / "pictures" / (std::string(name) + ".svg"));
        found = documents_.emplace(std::string(name), std::move(document)).first;
    }
    return found->second.get();
}

cairo_surface_t* PictureCache::Raster(std::string_view name, int pixelWidth, int pixelHeight, Color tint) {
    Document* document = Find(name);
    if (!document->handle) return nullptr;
    // The raster may be larger than asked for, or smaller beyond MAX_EXTENT, so the caller has to
    // scale it to its rectangle.
    Key key{std::string(name), std::min(QuantisedExtent(pixelWidth), MAX_EXTENT),
            std::min(QuantisedExtent(pixelHeight), MAX_EXTENT)};
    auto found = rasters_.find(key);
    if (found == rasters_.end()) {
        // Evicting before the insert keeps the map within CAPACITY and the new raster out of the
        // choice.
        if (rasters_.size() >= CAPACITY) EvictLeastRecentlyUsed();
        CachedRaster raster;
        raster.plain = Rasterise(document->handle, std::get<1>(key), std::get<2>(key));
        found = rasters_.emplace(std::move(key), raster).first;
    }
    CachedRaster& raster = found->second;
    raster.lastUse = ++useCounter_;
    if (IsWhite(tint)) return raster.plain;
    // Each raster keeps one tinted copy, for the latest tint. Another tint replaces it, which
    // drops the cache's reference to the surface returned earlier.
    if (!raster.tinted || !SameRgb(raster.tint, tint)) {
        if (raster.tinted) cairo_surface_destroy(raster.tinted);
        raster.tinted = Tinted(raster.plain, tint);
        raster.tint = tint;
    }
    return raster.tinted;
}

// Scans all the rasters for the smallest lastUse. The surfaces must be released before the erase,
// since CachedRaster does not own them.
void PictureCache::EvictLeastRecentlyUsed() {
    assert(!rasters_.empty());
    auto oldest = std::min_element(rasters_.begin(), rasters_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
    });
    cairo_surface_destroy(oldest->second.plain);
    if (oldest->second.tinted) cairo_surface_destroy(oldest->second.tinted);
    rasters_.erase(oldest);
}

}  // namespace Orvane
